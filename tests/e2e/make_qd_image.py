#!/usr/bin/env python3
"""Writes a QD radio's 2048-byte memory from the layout, independently of the program's packer:
channel 1 on 150.0000 MHz both ways in radio range 1 with the alpha tag "AB" and DTMF digits
"12*#", every other channel blank, the 99-channel mark present."""
import sys

image = bytearray(2048)
image[0] = 4
image[1] = image[246] = image[247] = image[249] = 1
image[248] = 15
image[2] = 0x80                       # channel 1 programmed
for channel in range(1, 100):
    word = 512 + 8 * (channel - 1)
    image[word:word + 8] = b"\xff" * 8           # blank synthesizer words
    image[1320 + 6 * (channel - 1):1326 + 6 * (channel - 1)] = b"\xff" * 6
    image[256 + 2 * (channel - 1):258 + 2 * (channel - 1)] = b"\xff\xff"
image[512:520] = bytes([0x8A, 0xEE, 0x6C, 0xCC, 0x8A, 0xEE, 0x75, 0x28])  # 150 MHz, range 1
image[1320:1326] = bytes([0x8A, 0x4B, 0xA6, 0xA6, 0x66, 0xA6])          # "AB" and six blanks
image[256:258] = bytes([0x12, 0xAB])                                      # "12*#"
image[233] = 1                        # ZL channel 1
image[250] = 0x01                     # radio range 1, scan delay 0.5 s
image[251] = 0x01                     # keyboard beep on
image[498], image[499] = 19, 64
image[2020:2031] = b"      12345"     # Serial #
image[2038], image[2039] = 0xAA, 0x01
sys.stdout.buffer.write(image)
