#!/usr/bin/env python3
"""Writes a GZ radio's 128-byte memory from a small configuration, independently of the
program's packer, and reads one back as the same configuration (--decode).

    make_gz_image.py [CONFIG]           the image of CONFIG (default: standard input) to stdout
    make_gz_image.py --decode [IMAGE]   the configuration of IMAGE (default: stdin) to stdout
    make_gz_image.py --self-test        checks the encoder against known images

A configuration has one item a line; '#' starts a comment:

    channel N [rx MHZ] [rxtone CODE] [tx MHZ] [txtone CODE]
                        N 1-16; frequencies in MHz to 100 Hz (0: none), tone codes 0-50;
                        an item left out is 0
    SCDLY 0.68|1.3|2.0  TOT 0|30|60|120  EXT 0-0.9  XTIME 100|300  PIR 1-16
    BM Y|N  CHN1 Y|N  OFPR Y|N  OHS Y|N
    byte N XX           image byte N (0-127) holds XX (hex); applied after everything else

Options left out take the radio's defaults: SCDLY 0.68, TOT 0, EXT 0, BM Y, CHN1 N, OFPR Y,
OHS N, XTIME 100, PIR 1. As the program does, PIR moves to the first channel with a receive
frequency (or 1) when its own channel has none. A frequency whose word would read back as
another frequency (more than 100 Hz away), or one of exactly 300 MHz, which has no word form,
is refused.

The decoder prints every channel that holds anything, every option, and a "byte" line for each
byte that these items do not give back, so encoding its output gives the same image again.
"""
import random
import sys
from decimal import Decimal, InvalidOperation
from fractions import Fraction

IMAGE_SIZE = 128
CHANNELS = 16
UHF_FROM = 3000000          # 300 MHz in 100-Hz units
SCAN_DELAYS = {Decimal("0.68"): 0x00, Decimal("1.3"): 0x20, Decimal("2.0"): 0x40}
TIME_OUTS = {0: 0, 30: 1, 60: 2, 120: 4}
DEFAULTS = {"SCDLY": Decimal("0.68"), "TOT": 0, "EXT": 0, "BM": "Y", "CHN1": "N", "OFPR": "Y",
            "OHS": "N", "XTIME": 100, "PIR": 1}


class ConfigError(Exception):
    pass


def word_offset(channel):
    """Image byte of the receive word of a channel; its transmit word follows it."""
    return 4 if channel == 16 else 4 * channel + 4


def reverse_bits(value):
    return int(f"{value:08b}"[::-1], 2)


def to_bcd(code):
    return 16 * (code // 10) + code % 10


def frequency_text(units):
    return f"{units // 10000}.{units % 10000:04d}"


def encode_word(units, transmit):
    """The two stored bytes of the synthesizer word of a frequency in 100-Hz units."""
    if units == 0:
        return (0, 0)
    if units == UHF_FROM:
        raise ConfigError("300.0000 MHz has no word form")
    if units > UHF_FROM:
        multiplier, offset, flag = 80, 0 if transmit else -1712, None
    elif units % 100 in (0, 50):                     # a 5-kHz channel
        multiplier, offset, flag = 200, -8 if transmit else -2148, 0x00
    else:                                            # a 6.25-kHz channel
        multiplier, offset, flag = 160, -8 if transmit else -1720, 0x40
    exact = Fraction(units * multiplier, 10000) + offset
    divider = int(exact + Fraction(1, 2)) if exact >= 0 else -int(-exact + Fraction(1, 2))
    high, low = divider // 256, divider % 256
    if flag is None:
        h = (high & 0x7F) | 0x80
        stored = ((h * 2) & 0xFE) + (1 if low & 0x80 else 0), ((low * 2) | 1) & 0xFF
    else:
        stored = reverse_bits(low), reverse_bits((high & 0x3F) + flag)
    back = decode_word(stored, transmit)
    if abs(back - units) > 1:
        raise ConfigError(f"{frequency_text(units)} MHz would read back as {frequency_text(back)} MHz")
    return stored


def decode_word(stored, transmit):
    """The frequency in 100-Hz units that the radio reads from two stored bytes (0: none)."""
    first, second = stored
    if second & 1:                                   # the UHF form
        h = first // 2 + 0x80
        low = second // 2 + (0x80 if first & 1 else 0)
        g = h & 0x7F if h & 0x40 else h
        f = Fraction((g * 256 + low) * 10000, 80) + (0 if transmit else 214000)
    else:
        h, low = reverse_bits(second), reverse_bits(first)
        if (h & 0xC0) == 0x40:
            f = Fraction((h * 256 + low) * 10000 + 80000, 160)
        else:
            g = h & 0x3F
            g |= 0x40 if g & 0x30 else 0x80
            f = Fraction((g * 256 + low) * 10000 + 80000, 200)
        f += 0 if transmit else 107000
    if first == 0 and second == 0:
        return 0
    return int(f + Fraction(1, 2))


def parse_frequency(text):
    try:
        units = Decimal(text) * 10000
    except InvalidOperation:
        raise ConfigError(f"not a frequency: {text}")
    if units != units.to_integral_value() or units < 0:
        raise ConfigError(f"not a frequency to 100 Hz: {text}")
    return int(units)


def parse_number(text, allowed, what):
    try:
        value = Decimal(text)
    except InvalidOperation:
        raise ConfigError(f"{what}: not a number: {text}")
    for candidate in allowed:
        if Decimal(candidate) == value:
            return candidate
    raise ConfigError(f"{what} must be one of {', '.join(str(a) for a in allowed)}: {text}")


def empty_config():
    return {"channels": {c: {"rx": 0, "rxtone": 0, "tx": 0, "txtone": 0} for c in range(1, CHANNELS + 1)},
            "options": dict(DEFAULTS), "bytes": {}}


def parse_config(text):
    config = empty_config()
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        try:
            parse_item(words, config)
        except ConfigError as error:
            raise ConfigError(f"line {number}: {error}")
    return config


def parse_item(words, config):
    tag = words[0].upper()
    if tag == "CHANNEL":
        if len(words) < 2 or not words[1].isdigit() or not 1 <= int(words[1]) <= CHANNELS:
            raise ConfigError("channel needs a number 1-16")
        channel = config["channels"][int(words[1])]
        pairs = words[2:]
        if len(pairs) % 2:
            raise ConfigError("channel items come in pairs: rx MHZ, rxtone CODE, tx MHZ, txtone CODE")
        for key, value in zip(pairs[::2], pairs[1::2]):
            key = key.lower()
            if key in ("rx", "tx"):
                channel[key] = parse_frequency(value)
            elif key in ("rxtone", "txtone"):
                channel[key] = parse_number(value, range(51), key)
            else:
                raise ConfigError(f"unknown channel item: {key}")
        return
    if len(words) != (3 if tag == "BYTE" else 2):
        raise ConfigError(f"{words[0]}: wrong number of values")
    options = config["options"]
    value = words[1].upper()
    if tag == "BYTE":
        offset = int(words[1]) if words[1].isdigit() else -1
        if not 0 <= offset < IMAGE_SIZE or len(words[2]) != 2:
            raise ConfigError("byte needs an offset 0-127 and two hex digits")
        try:
            config["bytes"][offset] = int(words[2], 16)
        except ValueError:
            raise ConfigError(f"not two hex digits: {words[2]}")
    elif tag == "SCDLY":
        options[tag] = parse_number(value, list(SCAN_DELAYS), tag)
    elif tag == "TOT":
        options[tag] = parse_number(value, list(TIME_OUTS), tag)
    elif tag == "EXT":
        options[tag] = parse_number(value, [Decimal(t) / 10 for t in range(10)], tag) * 10
    elif tag == "XTIME":
        options[tag] = parse_number(value, [100, 300], tag)
    elif tag == "PIR":
        options[tag] = parse_number(value, range(1, CHANNELS + 1), tag)
    elif tag in ("BM", "CHN1", "OFPR", "OHS"):
        if value not in ("Y", "N"):
            raise ConfigError(f"{tag} must be Y or N")
        options[tag] = value
    else:
        raise ConfigError(f"unknown item: {words[0]}")


def encode(config):
    image = bytearray(IMAGE_SIZE)
    image[1] = 0xC1
    channels, options = config["channels"], config["options"]
    for c, channel in channels.items():
        k = word_offset(c)
        try:
            image[k:k + 2] = bytes(encode_word(channel["rx"], False))
            image[k + 2:k + 4] = bytes(encode_word(channel["tx"], True))
        except ConfigError as error:
            raise ConfigError(f"channel {c}: {error}")
        image[67 + c] = to_bcd(channel["rxtone"])
        image[83 + c] = to_bcd(channel["txtone"])
        if channel["rx"]:
            image[2 + (c - 1) // 8] |= 1 << ((c - 1) % 8)
    image[100] = SCAN_DELAYS[options["SCDLY"]] + TIME_OUTS[options["TOT"]]
    image[101] = (int(options["EXT"]) * 16 + (4 if options["BM"] == "N" else 0)
                  + (2 if options["CHN1"] == "Y" else 0) + (1 if options["OFPR"] == "N" else 0))
    image[102] = (0x10 if options["OHS"] == "Y" else 0) | (0x20 if options["XTIME"] == 300 else 0)
    priority = options["PIR"]
    if not channels[priority]["rx"]:
        priority = next((c for c in channels if channels[c]["rx"]), 1)
    image[104] = priority % 16
    for offset, value in config["bytes"].items():
        image[offset] = value
    return bytes(image)


def decode(image):
    """The configuration whose encoding is image, byte lines included."""
    if len(image) != IMAGE_SIZE:
        raise ConfigError(f"a GZ image has {IMAGE_SIZE} bytes, this one {len(image)}")
    config = empty_config()
    for c, channel in config["channels"].items():
        k = word_offset(c)
        for key, at, transmit in (("rx", k, False), ("tx", k + 2, True)):
            stored = (image[at], image[at + 1])
            units = decode_word(stored, transmit)
            try:
                channel[key] = units if encode_word(units, transmit) == stored else 0
            except ConfigError:
                channel[key] = 0
        for key, at in (("rxtone", 67 + c), ("txtone", 83 + c)):
            code = 10 * (image[at] // 16) + image[at] % 16
            channel[key] = code if image[at] % 16 <= 9 and code <= 50 else 0
    options = config["options"]
    delays = {v: k for k, v in SCAN_DELAYS.items()}
    times = {v: k for k, v in TIME_OUTS.items()}
    options["SCDLY"] = delays.get(image[100] & 0xE0, DEFAULTS["SCDLY"])
    options["TOT"] = times.get(image[100] & 0x0F, 0)
    options["EXT"] = image[101] // 16 if image[101] // 16 <= 9 else 0
    options["BM"] = "N" if image[101] & 4 else "Y"
    options["CHN1"] = "Y" if image[101] & 2 else "N"
    options["OFPR"] = "N" if image[101] & 1 else "Y"
    options["OHS"] = "Y" if image[102] & 0x10 else "N"
    options["XTIME"] = 300 if image[102] & 0x20 else 100
    options["PIR"] = image[104] if 1 <= image[104] <= 15 else 16 if image[104] == 0 else 1
    encoded = encode(config)
    config["bytes"] = {i: image[i] for i in range(IMAGE_SIZE) if encoded[i] != image[i]}
    return config


def byte_area(offset):
    if offset < 2:
        return "mark"
    if offset < 4:
        return "channel bitmap"
    if offset < 68:
        c = 16 if offset < 8 else (offset - 4) // 4
        return f"channel {c} {'receive' if offset % 4 < 2 else 'transmit'} word"
    if offset < 100:
        return f"channel {(offset - 68) % 16 + 1} {'receive' if offset < 84 else 'transmit'} tone"
    return {100: "scan delay and time-out", 101: "EXT and flags", 102: "flags", 104: "PIR"}.get(offset, "kept")


def config_text(config):
    options = config["options"]
    lines = [f"SCDLY {options['SCDLY']}", f"TOT {options['TOT']}",
             f"EXT {Decimal(options['EXT']) / 10:.1f}"]
    lines += [f"{tag} {options[tag]}" for tag in ("BM", "CHN1", "OFPR", "OHS", "XTIME", "PIR")]
    for c, ch in config["channels"].items():
        if any(ch.values()):
            lines.append(f"channel {c} rx {frequency_text(ch['rx'])} rxtone {ch['rxtone']}"
                         f" tx {frequency_text(ch['tx'])} txtone {ch['txtone']}")
    for offset, value in sorted(config["bytes"].items()):
        lines.append(f"byte {offset} {value:02X}  # {byte_area(offset)}")
    return "\n".join(lines) + "\n"


def self_test():
    def config(text):
        return encode(parse_config(text))

    def refused(text):
        try:
            config(text)
        except ConfigError:
            return True
        return False

    # Worked examples: a receive word each, and the ones the divider's rounding mends.
    for text, offset, stored in (
            ("channel 1 rx 148.4625", 8, (0x48, 0x6A)),    # 6.25 kHz, word 5612h
            ("channel 1 rx 450.0000", 8, (0x0B, 0xE1)),    # UHF, word 85F0h
            ("channel 1 rx 148.0000", 8, (0x3C, 0xD4)),    # 5 kHz, word 6B3Ch
            ("channel 1 rx 138.7499", 8, (0x00, 0x0A)),    # 20479.98 rounds to 5000h before the split
            ("channel 16 rx 148.0000", 4, (0x3C, 0xD4)),   # channel 16 comes first
            ("channel 15 tx 450.0000", 66, (0x19, 0x41)),  # transmit UHF word 8CA0h, no offset
            ("channel 1 rxtone 23 txtone 50", 68, (0x23, 0)),
            ("channel 1 txtone 50", 84, (0x50, 0))):
        image = config(text)
        assert tuple(image[offset:offset + 2]) == stored, (text, image[offset:offset + 2].hex())
    assert decode_word((0x48, 0x6A), False) == 1484625
    assert decode_word((0x00, 0x0A), False) == 1387500
    # The words of a channel sit at 4c + 4 to 4c + 7, channel 16 at 4 to 7.
    for c in range(1, 17):
        image = config(f"channel {c} rx 150.0000 tx 150.0000")
        assert [i for i in range(4, 68) if image[i]] == list(range(word_offset(c), word_offset(c) + 4)), c
        assert image[2] | image[3] << 8 == 1 << (c - 1), c

    assert config("") == bytes([0, 0xC1] + [0] * 102 + [1] + [0] * 23)
    assert config("EXT 0.9")[101] == 0x90
    assert config("SCDLY 2.0\nTOT 120\nBM N\nCHN1 Y\nOFPR N\nOHS Y\nXTIME 300")[100:103] == bytes([0x44, 0x07, 0x30])
    options = decode(bytes([0, 0xC1] + [0] * 99 + [0x95] + [0] * 26))["options"]
    assert (options["EXT"], options["BM"], options["CHN1"], options["OFPR"]) == (9, "N", "N", "N"), options
    assert config("PIR 16\nchannel 16 rx 150.0000")[104] == 0
    assert decode(config("PIR 16\nchannel 16 rx 150.0000"))["options"]["PIR"] == 16
    assert config("PIR 9\nchannel 4 rx 150.0000\nchannel 12 rx 150.0000")[104] == 4
    assert config("PIR 9")[104] == 1
    assert config("byte 103 5A\nbyte 127 FF")[103] == 0x5A

    assert refused("channel 1 rx 140.0000 tx 200.0000")   # would read back as 118.0800 MHz
    assert refused("channel 1 tx 300.0000")
    assert refused("channel 1 rxtone 51")
    assert refused("EXT 1.0")
    assert refused("channel 1 rx 148.00625")

    # Every channel frequency of both ranges reads back as itself; 6.25-kHz steps, which
    # fall between two 100-Hz units, to within one unit. One has no word: transmit on
    # 163.8800 MHz gives the divider 8000h, which is stored as 00 00, the empty word.
    assert refused("channel 1 rx 150.0000 tx 163.8800")
    for step, first, last, exact in ((50, 1340000, 1740000, True), (62.5, 1340000, 1740000, False),
                                     (125, 3100000, 5120000, True)):
        n = 0
        while first + n * step <= last:
            units = int(first + n * step + 0.5)
            n += 1
            for transmit in (False, True):
                if transmit and units == 1638800:
                    continue
                back = decode_word(encode_word(units, transmit), transmit)
                assert back == units or (not exact and abs(back - units) <= 1), (units, transmit, back)

    # Decoding loses nothing, and its text is a configuration again.
    full = ("SCDLY 1.3\nTOT 30\nEXT 0.4\nBM N\nCHN1 Y\nOFPR N\nOHS Y\nXTIME 300\nPIR 7\n"
            "channel 1 rx 148.4625 rxtone 12 tx 148.4625 txtone 0\n"
            "channel 7 rx 450.0000 rxtone 0 tx 455.0125 txtone 50\n"
            "channel 16 rx 173.9950 rxtone 1 tx 134.0000 txtone 2\n"
            "byte 103 5A  # kept\n")
    assert config_text(decode(config(full))) == full, config_text(decode(config(full)))
    generator = random.Random(16)
    for _ in range(300):
        image = bytes(generator.randrange(256) for _ in range(IMAGE_SIZE))
        assert encode(parse_config(config_text(decode(image)))) == image, image.hex()
    print("make_gz_image self-test passed")


def main(argv):
    args = argv[1:]
    try:
        if args == ["--self-test"]:
            self_test()
        elif args[:1] == ["--decode"] and len(args) <= 2:
            with open(args[1], "rb") if len(args) > 1 else sys.stdin.buffer as source:
                sys.stdout.write(config_text(decode(source.read())))
        elif len(args) <= 1 and not (args and args[0].startswith("--")):
            with open(args[0]) if args else sys.stdin as source:
                sys.stdout.buffer.write(encode(parse_config(source.read())))
        else:
            sys.stderr.write(__doc__)
            return 2
    except (ConfigError, OSError) as error:
        sys.stderr.write(f"make_gz_image: {error}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
