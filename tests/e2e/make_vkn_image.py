#!/usr/bin/env python3
"""Writes a VKN radio's 128-byte memory image from a small configuration, independently of the
program's packer, and reads an image back into a configuration, so end-to-end tests can feed
the simulated unit and judge what the program wrote into it.

  make_vkn_image.py [--config=FILE.json] [--range=1|2|3] [--channel=N,RX[,TX[,RXTONE[,TXTONE[,LOW]]]]]...
                    [--zl=N] [--tot=0|16|32|65] [--scdly=0.5|1|2|4] [--bm=Y|N] [--bcl=Y|N]
                    [--xprg=Y|N] [--pprg=Y|N] [--tail=B126,B127] [--output=FILE]
  make_vkn_image.py --decode=FILE      the image as a configuration (JSON) on standard output
  make_vkn_image.py --self-test

The configuration, as JSON (options given on the command line replace those of the file):

  {"range": 2, "zl": 1, "tot": 0, "scdly": 0.5, "bm": "Y", "bcl": "N", "xprg": "N", "pprg": "N",
   "tail": [0, 0],
   "channels": [{"channel": 1, "rx": "150.0000", "tx": "155.0000",
                 "rx_tone": 0, "tx_tone": 0, "low_power": false}]}

Frequencies are in MHz (text or number; 0 or absent: unprogrammed), tone codes as the program
shows them. Missing options take the program's defaults (ZL 1, TOT 0, SCDLY 0.5, BM Y, BCL N,
XPRG N, PPRG N, range 2); tail gives bytes 126 and 127, which the image keeps as they are.
Every frequency is packed as given, without the program's band checks; one whose word would
read back as another frequency (more than 100 Hz away: off the step of its formula, or beyond
what the word holds) is refused. The image goes to --output, or to standard output.
"""
import argparse
import json
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

IMAGE_SIZE = 128
CHANNELS = 20
DEFAULTS = {"range": 2, "zl": 1, "tot": 0, "scdly": Decimal("0.5"), "bm": "Y", "bcl": "N",
            "xprg": "N", "pprg": "N", "tail": [0, 0]}
SCAN_DELAYS = [Decimal("0.5"), Decimal("1"), Decimal("2"), Decimal("4")]
TIMEOUTS = [0, 16, 32, 65]
RANGE_BITS = {1: 3, 2: 2, 3: 1}          # bits 4-5 of option byte A
RANGE_OF_BITS = {3: 1, 2: 2, 1: 3, 0: 1}


def units_of(mhz):
    """MHz (text or number) to whole 100-Hz units."""
    return int((Decimal(str(mhz)) * 10000).to_integral_value(ROUND_HALF_UP))


def mhz_text(units):
    return "%d.%04d" % divmod(units, 10000)


def round_half_up(value):
    return (value * 2 + 1) // 2 if isinstance(value, Fraction) else int(value)


def reverse_bits(byte):
    return int("{:08b}".format(byte)[::-1], 2)


def five_khz(units, radio_range):
    """Ranges 1 and 2 on the 5-kHz formula; range 2 decides by the last two digits of f."""
    if radio_range == 1:
        return True
    return radio_range == 2 and units % 100 in (0, 50)


def divider(units, radio_range, transmit):
    """The synthesizer divider N, rounded to a whole number, and its halves H0 and L."""
    if radio_range == 3:
        k, c = 80, (0 if transmit else -3600)
    elif five_khz(units, radio_range):
        k, c = 200, (-8 if transmit else -4288)
    else:
        k, c = 160, (-8 if transmit else -3432)
    n = round_half_up(Fraction(units * k, 10000) + c)
    h0 = n // 256
    return n, h0, n - 256 * h0


def word(units, radio_range, transmit, bit6):
    """High and low byte of a frequency's word; bit6 is the transmit-present flag of a receive
    word and the low-power flag of a transmit word."""
    if units == 0 and radio_range in (2, 3):
        return 0xFF, 0xFF
    if units == 0 and not transmit:
        return 0x80 | (0x40 if bit6 else 0), divider(0, radio_range, False)[2]
    _, h0, low = divider(units, radio_range, transmit)
    high = (h0 & 0x3F) | (0x40 if bit6 else 0)
    if radio_range == 2 and units != 0 and five_khz(units, radio_range):
        high |= 0x80
    return high, low


def place(high, low, radio_range):
    """The word's two image bytes, the lower byte number first."""
    if radio_range == 3:
        first = ((high * 4) & 0xFC) + 2 * ((low >> 7) & 1) + ((low >> 6) & 1)
        second = ((low * 4) & 0xFC) + 2 * ((high >> 6) & 1) + ((high >> 7) & 1)
        return first, second
    return reverse_bits(low), reverse_bits(high)


def unplace(first, second, radio_range):
    """High and low byte of the word held in two image bytes."""
    if radio_range == 3:
        high = (first >> 2) | (((second >> 1) & 1) << 6) | ((second & 1) << 7)
        low = (second >> 2) | (((first >> 1) & 1) << 7) | ((first & 1) << 6)
        return high, low
    return reverse_bits(second), reverse_bits(first)


def frequency_of(high, low, radio_range, transmit):
    """The frequency a word stands for, in 100-Hz units (the top bits of the divider restored)."""
    h6 = high & 0x3F
    if radio_range == 1 or (radio_range == 2 and high & 0x80):
        full, per = (h6 + 0x80 if h6 & 0x30 == 0 else h6 + 0x40), 200
    elif radio_range == 2:
        full, per = h6 + 0x40, 160
    else:
        full, per = (h6 + 0x40 if h6 & 0x30 == 0x30 else h6 + 0x80), 80
    n = full * 256 + low
    if radio_range == 3:
        return round_half_up(Fraction(n * 10000, per)) + (0 if transmit else 450000)
    return round_half_up(Fraction(n * 10000 + 80000, per)) + (0 if transmit else 214000)


def tone_byte(code):
    code = int(code)
    if code < 0:
        raise ValueError("tone code %d is negative" % code)
    if code <= 38:
        return code
    if 40 <= code <= 143:
        return code + 88
    if 144 <= code <= 159:
        return code - 80
    return 0


def tone_code(byte):
    if byte >= 128:
        return byte - 88
    if 64 <= byte <= 79:
        return byte + 80
    return byte if byte <= 38 else 0


def yes(value):
    text = str(value).upper()
    if text not in ("Y", "N"):
        raise ValueError("expected Y or N, got %r" % value)
    return text == "Y"


def normalised(config):
    """The configuration with every option present and every channel as numbers."""
    c = dict(DEFAULTS)
    c.update({k: v for k, v in config.items() if v is not None})
    if c["range"] not in (1, 2, 3):
        raise ValueError("radio range %r is not 1, 2 or 3" % c["range"])
    if not 1 <= int(c["zl"]) <= CHANNELS:
        raise ValueError("ZL %r is not a channel 1-20" % c["zl"])
    if int(c["tot"]) not in TIMEOUTS:
        raise ValueError("TOT %r is not one of %s" % (c["tot"], TIMEOUTS))
    channels = {}
    for entry in c.get("channels", []):
        n = int(entry["channel"])
        if not 1 <= n <= CHANNELS or n in channels:
            raise ValueError("channel %r is outside 1-20 or given twice" % entry["channel"])
        channels[n] = {"rx": units_of(entry.get("rx") or 0), "tx": units_of(entry.get("tx") or 0),
                       "rx_tone": int(entry.get("rx_tone", 0)), "tx_tone": int(entry.get("tx_tone", 0)),
                       "low_power": bool(entry.get("low_power", False))}
    c["channels"] = channels
    return c


def checked_word(units, radio_range, transmit, bit6, what):
    high, low = word(units, radio_range, transmit, bit6)
    if units and abs(frequency_of(high, low, radio_range, transmit) - units) > 1:
        raise ValueError("%s %s MHz does not fit a range-%d word" % (what, mhz_text(units), radio_range))
    return high, low


def encode(config):
    c = normalised(config)
    r = c["range"]
    image = bytearray(IMAGE_SIZE)
    blank = {"rx": 0, "tx": 0, "rx_tone": 0, "tx_tone": 0, "low_power": False}
    used = 0
    for n in range(1, CHANNELS + 1):
        ch = c["channels"].get(n, blank)
        rx = checked_word(ch["rx"], r, False, ch["tx"] != 0, "channel %d receive" % n)
        tx = checked_word(ch["tx"], r, True, ch["low_power"], "channel %d transmit" % n)
        image[2 * (n - 1):2 * n] = bytes(place(*rx, r))
        image[40 + 2 * (n - 1):40 + 2 * n] = bytes(place(*tx, r))
        image[80 + 2 * (n - 1)] = tone_byte(ch["rx_tone"])
        image[81 + 2 * (n - 1)] = tone_byte(ch["tx_tone"])
        if ch["rx"]:
            used |= 1 << (n - 1)
    scdly = Decimal(str(c["scdly"]))
    a = (SCAN_DELAYS.index(scdly) if scdly in SCAN_DELAYS else 0) | TIMEOUTS.index(int(c["tot"])) << 2
    a |= RANGE_BITS[r] << 4 | (0x80 if yes(c["bcl"]) else 0)
    b = (int(c["zl"]) - 1) | 0x80
    if r == 1:
        if not yes(c["bm"]):
            image[41] |= 0x01
    else:
        a |= 0x40 if yes(c["pprg"]) else 0
        b |= (0x20 if not yes(c["xprg"]) else 0) | (0x40 if not yes(c["bm"]) else 0)
    image[120], image[121] = a, b
    image[123], image[122], image[124], image[125] = used & 0xFF, (used >> 8) & 0xFF, 0, (used >> 16) & 0x0F
    image[126], image[127] = (int(x) & 0xFF for x in c["tail"])
    return bytes(image)


def decode(image):
    if len(image) < IMAGE_SIZE:
        raise ValueError("an image holds %d bytes, not %d" % (IMAGE_SIZE, len(image)))
    a, b = image[120], image[121]
    r = RANGE_OF_BITS[(a >> 4) & 3]
    config = {"range": r, "zl": (b & 0x1F) + 1, "tot": TIMEOUTS[(a >> 2) & 3],
              "scdly": str(SCAN_DELAYS[a & 3]), "bcl": "Y" if a & 0x80 else "N"}
    if r == 1:
        config.update(bm="N" if image[41] & 1 else "Y", xprg=None, pprg=None)
    else:
        config.update(bm="N" if b & 0x40 else "Y", xprg="N" if b & 0x20 else "Y", pprg="Y" if a & 0x40 else "N")
    channels = []
    for n in range(1, CHANNELS + 1):
        rx_high, rx_low = unplace(image[2 * (n - 1)], image[2 * n - 1], r)
        tx_bytes = image[40 + 2 * (n - 1)], image[41 + 2 * (n - 1)]
        tx_high, tx_low = unplace(*tx_bytes, r)
        rx_unprogrammed = bool(rx_high & 0x80) if r == 1 else rx_high == 0xFF
        rx = 0 if rx_unprogrammed else frequency_of(rx_high, rx_low, r, False)
        # A transmit high byte of FFh is a frequency behind a programmed receive word (range 2,
        # 5 kHz, low power); only behind an unprogrammed one does FFh FFh mean no transmit.
        no_tx = not rx_high & 0x40 or (r != 1 and rx_unprogrammed and tx_bytes == (0xFF, 0xFF))
        tx = 0 if no_tx else frequency_of(tx_high, tx_low, r, True)
        low_power = not no_tx and bool(tx_high & 0x40)
        ch = {"channel": n, "rx": mhz_text(rx), "tx": mhz_text(tx), "rx_tone": tone_code(image[80 + 2 * (n - 1)]),
              "tx_tone": tone_code(image[81 + 2 * (n - 1)]), "low_power": low_power}
        if rx or tx or ch["rx_tone"] or ch["tx_tone"] or low_power:
            channels.append(ch)
    config["channels"] = channels
    config["tail"] = [image[126], image[127]]
    return config


def self_test():
    def check(what, actual, expected):
        if actual != expected:
            raise AssertionError("%s: got %r, expected %r" % (what, actual, expected))

    def refused(what, config):
        try:
            encode(config)
        except ValueError:
            return
        raise AssertionError("%s was packed" % what)

    def channel(n, rx, tx=0, rx_tone=0, tx_tone=0, low_power=False):
        return {"channel": n, "rx": rx, "tx": tx, "rx_tone": rx_tone, "tx_tone": tx_tone, "low_power": low_power}

    # Range 1, 150.0000 / 155.0000 MHz: dividers, words, bytes, the beep bit.
    check("range 1 receive divider", divider(1500000, 1, False), (25712, 100, 112))
    check("range 1 transmit divider", divider(1550000, 1, True), (30992, 121, 16))
    check("range 1 receive word", word(1500000, 1, False, True), (0x64, 0x70))
    check("range 1 transmit word", word(1550000, 1, True, False), (0x39, 0x10))
    beep = encode({"range": 1, "channels": [channel(1, "150.0000", "155.0000")]})
    check("range 1 bytes 0-1", beep[0:2], bytes([0x0E, 0x26]))
    check("range 1 bytes 40-41", beep[40:42], bytes([0x08, 0x9C]))
    quiet = encode({"range": 1, "bm": "N", "channels": [channel(1, "150.0000", "155.0000")]})
    check("range 1 byte 41 with BM N", quiet[41], 0x9D)
    check("range 1 BM read back", (decode(beep)["bm"], decode(quiet)["bm"]), ("Y", "N"))
    check("range 1 channel 1 read back", decode(quiet)["channels"][0]["tx"], "155.0000")

    # Range 3, 460.0000 MHz: the rotated bytes and the restored top bits.
    check("range 3 divider", divider(4600000, 3, False), (33200, 0x81, 0xB0))
    check("range 3 word", word(4600000, 3, False, False), (0x01, 0xB0))
    check("range 3 bytes", place(0x01, 0xB0, 3), (0x06, 0xC0))
    check("range 3 bytes with transmit", place(0x41, 0xB0, 3), (0x06, 0xC2))
    check("range 3 unplace", unplace(0x06, 0xC2, 3), (0x41, 0xB0))
    check("range 3 read back", frequency_of(0x01, 0xB0, 3, False), 4600000)

    # Range 2, 150.0062 MHz on the 6.25-kHz formula.
    check("range 2 6.25-kHz divider", divider(1500062, 2, False), (20569, 80, 89))
    check("range 2 6.25-kHz bit 7", word(1500062, 2, False, False)[0] & 0x80, 0)
    check("range 2 6.25-kHz read back", frequency_of(*word(1500062, 2, False, False), 2, False), 1500063)
    check("range 2 5-kHz bit 7", word(1500000, 2, False, False)[0] & 0x80, 0x80)

    # Unprogrammed words and an empty transmit frequency.
    for r in (2, 3):
        image = encode({"range": r, "channels": [channel(2, "150.0000" if r == 2 else "460.0000", 0, low_power=True)]})
        blank_words = [image[i:i + 2] for i in list(range(4, 40, 2)) + list(range(44, 80, 2))]
        check("range %d unprogrammed words" % r, set(blank_words), {b"\xff\xff"})
        check("range %d empty transmit word" % r, image[42:44], b"\xff\xff")
        check("range %d receive bit 6 without transmit" % r, unplace(image[2], image[3], r)[0] & 0x40, 0)
        ch = decode(image)["channels"][0]
        check("range %d empty transmit read back" % r, (ch["tx"], ch["low_power"]), ("0.0000", False))
    check("range 1 unprogrammed receive word", word(0, 1, False, False), (0x80, 0x40))
    check("range 1 unprogrammed transmit word", word(0, 1, True, True), (0x7F, 0xF8))

    # Tone bytes.
    for code, byte in [(0, 0), (38, 38), (39, 0), (40, 128), (143, 231), (144, 64), (159, 79), (160, 0), (240, 0)]:
        check("tone code %d" % code, tone_byte(code), byte)
    for byte, code in [(39, 0), (232, 144), (64, 144), (79, 159), (80, 0), (128, 40)]:
        check("tone byte %d" % byte, tone_code(byte), code)

    # Option bytes.
    check("range 2 byte A by default", encode({"range": 2})[120], 0x20)
    check("range 1 byte A", encode({"range": 1, "scdly": 4, "tot": 65, "bcl": "Y"})[120], 0xBF)
    image = encode({"range": 3, "zl": 20, "bm": "N", "xprg": "N", "pprg": "Y"})
    check("range 3 bytes A and B", (image[120], image[121]), (0x50, 0x80 | 19 | 0x20 | 0x40))
    check("range 3 options read back", [decode(image)[k] for k in ("zl", "bm", "xprg", "pprg")], [20, "N", "N", "Y"])
    check("range 1 ignores XPRG and PPRG", encode({"range": 1, "xprg": "Y", "pprg": "Y"})[120:122],
          encode({"range": 1})[120:122])
    check("byte A with bits 4-5 clear is range 1", decode(bytes(128))["range"], 1)

    # Channel-used bits and the kept bytes.
    image = encode({"range": 2, "tail": [0xA5, 0x5A], "channels": [
        channel(1, "150.0000"), channel(9, "151.0000"), channel(16, "152.0000"), channel(20, "153.0000"),
        channel(5, 0, rx_tone=3)]})
    check("channel-used bytes", image[122:126], bytes([0x81, 0x01, 0x00, 0x08]))
    check("kept bytes", image[126:128], bytes([0xA5, 0x5A]))

    # The divider is rounded before it is split, so L never comes out as 256. Only a frequency
    # off its step gets there, and that one reads back as another frequency, so it is refused.
    split = next(f for f in range(1360000, 1740000) if f % 50
                 and (Fraction(f * 160, 10000) - 3432) % 256 >= Fraction(511, 2))
    n, h0, low = divider(split, 2, False)
    check("rounded divider at %d" % split, (low, h0 * 256 + low), (0, n))
    refused("off-step %s MHz" % mhz_text(split), {"range": 2, "channels": [channel(1, mhz_text(split))]})

    # A range-2 5-kHz transmit frequency with low power from 162.6000 to 163.8750 MHz has a high
    # byte of FFh (at 163.8750 MHz a whole word of FFh FFh) and still reads back.
    check("162.6000 MHz low-power high byte", word(1626000, 2, True, True)[0], 0xFF)
    check("163.8750 MHz low-power word", word(1638750, 2, True, True), (0xFF, 0xFF))
    for tx in ("162.6000", "163.8750"):
        ch = decode(encode({"range": 2, "channels": [channel(1, "150.0000", tx, low_power=True)]}))["channels"][0]
        check("%s MHz low power read back" % tx, (ch["tx"], ch["low_power"]), (tx, True))

    # A frequency the word cannot hold is refused rather than packed as another one.
    refused("200.0000 MHz in range 2", {"range": 2, "channels": [channel(1, "140.0000", "200.0000")]})

    # Round trips over every range.
    for config in [
        {"range": 1, "zl": 3, "tot": 16, "scdly": 1, "bm": "N", "bcl": "Y", "channels": [
            channel(1, "136.0000", "136.0050", 1, 38), channel(3, "173.9950", "150.0000", 40, 144, True),
            channel(20, "155.5550")]},
        {"range": 2, "zl": 7, "tot": 32, "scdly": 2, "xprg": "Y", "pprg": "Y", "tail": [1, 2], "channels": [
            channel(2, "150.0125", "150.0250", 159, 143, True), channel(7, "145.5000", "160.0000"),
            channel(11, "174.0000", 0, 12)]},
        {"range": 3, "zl": 20, "tot": 65, "scdly": 4, "channels": [
            channel(1, "450.0000", "450.0125"), channel(10, "470.1250", "481.9875", 5, 6, True)]},
    ]:
        decoded = decode(encode(config))
        check("round trip of range %d" % config["range"], encode(decoded), encode(config))
        check("round trip of range %d channels" % config["range"], len(decoded["channels"]), len(config["channels"]))
    print("make_vkn_image: self-test passed")


def parse_channel(text):
    fields = text.split(",")
    if not 2 <= len(fields) <= 6:
        raise argparse.ArgumentTypeError("a channel is N,RX[,TX[,RXTONE[,TXTONE[,LOW]]]]: %r" % text)
    names = ["channel", "rx", "tx", "rx_tone", "tx_tone", "low_power"]
    entry = {name: value for name, value in zip(names, fields) if value != ""}
    if "low_power" in entry:
        entry["low_power"] = entry["low_power"] not in ("0", "N", "n")
    return entry


def main():
    parser = argparse.ArgumentParser(description="Write or read a VKN radio's 128-byte image.")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--decode", metavar="FILE", help="read FILE (- for standard input) as an image")
    parser.add_argument("--config", metavar="FILE", help="the configuration as JSON")
    parser.add_argument("--range", type=int, choices=(1, 2, 3))
    parser.add_argument("--channel", type=parse_channel, action="append", default=None)
    parser.add_argument("--zl", type=int)
    parser.add_argument("--tot", type=int)
    parser.add_argument("--scdly", type=Decimal)
    for flag in ("bm", "bcl", "xprg", "pprg"):
        parser.add_argument("--" + flag)
    parser.add_argument("--tail", type=lambda t: [int(x, 0) for x in t.split(",")])
    parser.add_argument("--output", metavar="FILE")
    args = parser.parse_args()

    try:
        if args.self_test:
            self_test()
            return 0
        if args.decode:
            image = sys.stdin.buffer.read() if args.decode == "-" else open(args.decode, "rb").read()
            json.dump(decode(image), sys.stdout, indent=2)
            print()
            return 0
        config = {}
        if args.config:
            with open(args.config) as f:
                config = json.load(f, parse_float=Decimal)
        for key in ("range", "zl", "tot", "scdly", "bm", "bcl", "xprg", "pprg", "tail"):
            if getattr(args, key) is not None:
                config[key] = getattr(args, key)
        if args.channel is not None:
            config["channels"] = args.channel
        image = encode(config)
    except (ValueError, KeyError) as e:
        print("make_vkn_image: %s" % e, file=sys.stderr)
        return 1
    if args.output:
        with open(args.output, "wb") as f:
            f.write(image)
    else:
        sys.stdout.buffer.write(image)
    return 0


if __name__ == "__main__":
    sys.exit(main())
