#!/usr/bin/env python3
"""Draws the icon and bitmaps of the plug-in module as Windows BMP files.

Output (in resources/images/, committed beside this script):
  plugin_icon.bmp     16 x 16, 32 bpp with alpha: icon 6001
  form_images.bmp    288 x 16, 24 bpp: bitmap 6002, eighteen 16 x 16 images
  chevrons_down.bmp   16 x 16, 24 bpp: bitmap 6005
  chevrons_up.bmp     16 x 16, 24 bpp: bitmap 6006

Usage: draw_images.py [OUTPUT_DIR]. The output is deterministic.
"""

import os
import struct
import sys

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GRAY = (128, 128, 128)
LIGHT = (192, 192, 192)
DARK_BLUE = (0, 0, 128)
BLUE = (0, 90, 200)
SKY = (120, 180, 240)
GREEN = (0, 140, 0)
LIME = (80, 220, 80)
RED = (200, 0, 0)
ORANGE = (240, 140, 0)
YELLOW = (250, 220, 0)
BROWN = (140, 80, 20)
PURPLE = (120, 40, 160)
TEAL = (0, 130, 130)


class Canvas:
    """An RGBA pixel grid; row 0 is the top row."""

    def __init__(self, width, height, background=WHITE, alpha=255):
        self.width = width
        self.height = height
        self.pixels = [[background + (alpha,) for _ in range(width)]
                       for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour + (255,)

    def rect(self, x0, y0, x1, y1, colour):
        """Filled rectangle, corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1, y0, colour)
        self.line(x0, y1, x1, y1, colour)
        self.line(x0, y0, x0, y1, colour)
        self.line(x1, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, colour):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, colour)

    def disc(self, cx, cy, r, colour, fill=True):
        """Circle of radius r around the pixel centre (cx, cy)."""
        for y in range(self.height):
            for x in range(self.width):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if fill and d2 <= r * r + r * 0.6:
                    self.set(x, y, colour)
                elif not fill and abs(d2 ** 0.5 - r) < 0.55:
                    self.set(x, y, colour)

    def blit(self, other, dx, dy):
        for y in range(other.height):
            for x in range(other.width):
                if 0 <= x + dx < self.width and 0 <= y + dy < self.height:
                    self.pixels[y + dy][x + dx] = other.pixels[y][x]


def bmp_bytes(canvas, bits):
    """A bottom-up Windows BMP with a BITMAPINFOHEADER, BI_RGB, 24 or 32 bpp
    (32 bpp keeps the alpha byte)."""
    bytes_per_pixel = bits // 8
    row_size = (canvas.width * bytes_per_pixel + 3) & ~3
    rows = []
    for y in reversed(range(canvas.height)):
        row = bytearray()
        for r, g, b, a in canvas.pixels[y]:
            row += bytes((b, g, r, a)) if bits == 32 else bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1,
                       bits, 0, len(image), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(image), 0, 0,
                         14 + len(info))
    return header + info + image


# --- the eighteen form images (index: picture) -----------------------------

def chip(c, body=DARK_BLUE, pin=GRAY):
    c.rect(4, 4, 11, 11, body)
    for p in (5, 7, 9):
        c.rect(p, 1, p, 3, pin)
        c.rect(p, 12, p, 14, pin)
        c.rect(1, p, 3, p, pin)
        c.rect(12, p, 14, p, pin)


def img_core(c):          # 0: processor core
    chip(c)
    c.rect(6, 6, 9, 9, SKY)


def img_clock(c):         # 1: clock face
    c.disc(7.5, 7.5, 6.5, WHITE)
    c.disc(7.5, 7.5, 6.5, BLACK, fill=False)
    c.line(7, 7, 7, 3, BLACK)
    c.line(8, 8, 11, 10, RED)
    for x, y in ((7, 1), (14, 7), (7, 14), (1, 7)):
        c.set(x, y, BLUE)


def img_uart(c):          # 2: serial line, two opposite arrows
    c.frame(0, 3, 15, 12, GRAY)
    c.line(2, 6, 12, 6, GREEN)
    c.polyline([(10, 4), (12, 6), (10, 8)], GREEN)
    c.line(3, 9, 13, 9, BLUE)
    c.polyline([(5, 7), (3, 9), (5, 11)], BLUE)


def img_pins(c):          # 3: pin configuration (IC with long leads)
    c.rect(5, 2, 10, 13, BLACK)
    for y in (3, 6, 9, 12):
        c.rect(1, y, 4, y, ORANGE)
        c.rect(11, y, 14, y, ORANGE)
    c.set(6, 3, WHITE)


def img_gpio(c):          # 4: GPIO, a lit and an unlit LED
    c.disc(4.5, 6, 3, RED)
    c.disc(11.5, 6, 3, LIGHT)
    c.disc(11.5, 6, 3, GRAY, fill=False)
    for x in (3, 6, 10, 13):
        c.rect(x, 10, x, 14, GRAY)


def img_ethernet(c):      # 5: network jack
    c.rect(1, 3, 14, 13, GRAY)
    c.rect(3, 5, 12, 11, BLACK)
    c.rect(6, 11, 9, 13, BLACK)
    for x in range(4, 12, 2):
        c.rect(x, 5, x, 7, YELLOW)


def img_usb(c):           # 6: USB trident
    c.line(7, 2, 7, 13, BLACK)
    c.polyline([(5, 4), (7, 1), (9, 4)], BLACK)
    c.polyline([(7, 9), (3, 7), (3, 5)], BLUE)
    c.rect(2, 3, 4, 5, BLUE)
    c.polyline([(7, 10), (11, 8), (11, 6)], RED)
    c.disc(11, 5, 1.2, RED)
    c.disc(7, 13, 1.6, BLACK)


def img_i2c(c):           # 7: two-wire bus (clock and data)
    c.polyline([(0, 5), (2, 5), (2, 2), (5, 2), (5, 5), (8, 5), (8, 2),
                (11, 2), (11, 5), (15, 5)], BLUE)
    c.polyline([(0, 13), (4, 13), (4, 9), (10, 9), (10, 13), (15, 13)], GREEN)


def img_trace(c):         # 8: dispatch trace, log lines with a time axis
    c.rect(1, 1, 14, 14, WHITE)
    c.frame(1, 1, 14, 14, GRAY)
    for y, (x0, x1, colour) in zip((4, 7, 10),
                                   ((3, 7, RED), (6, 10, GREEN), (9, 12, BLUE))):
        c.rect(x0, y, x1, y + 1, colour)
    c.line(3, 13, 12, 13, BLACK)


def img_timer(c):         # 9: hourglass
    c.line(3, 1, 12, 1, BROWN)
    c.line(3, 14, 12, 14, BROWN)
    c.polyline([(4, 2), (7, 7), (4, 13)], BLACK)
    c.polyline([(11, 2), (8, 7), (11, 13)], BLACK)
    c.rect(6, 3, 9, 4, YELLOW)
    c.rect(5, 11, 10, 12, YELLOW)


def img_interrupt(c):     # 10: interrupt, lightning bolt
    c.polyline([(9, 0), (4, 8), (8, 8), (5, 15)], ORANGE)
    c.polyline([(10, 0), (5, 7), (9, 7), (6, 15)], ORANGE)
    c.line(6, 15, 11, 7, ORANGE)


def img_memory(c):        # 11: memory module
    c.rect(0, 5, 15, 11, GREEN)
    for x in (2, 6, 10):
        c.rect(x, 6, x + 2, 9, BLACK)
    for x in range(1, 15, 2):
        c.set(x, 12, YELLOW)


def img_dma(c):           # 12: DMA, block moved from one box to another
    c.frame(0, 1, 5, 6, BLUE)
    c.rect(10, 9, 15, 14, BLUE)
    c.line(5, 6, 10, 11, BLACK)
    c.polyline([(7, 11), (10, 11), (10, 8)], BLACK)


def img_adc(c):           # 13: analogue input, sine wave over an axis
    c.line(0, 8, 15, 8, GRAY)
    points = [(0, 8), (2, 4), (4, 3), (6, 5), (8, 8), (10, 11), (12, 12),
              (14, 10), (15, 8)]
    c.polyline(points, PURPLE)


def img_spi(c):           # 14: SPI, four parallel lines
    for y, colour in zip((2, 6, 10, 14), (RED, GREEN, BLUE, BLACK)):
        c.line(1, y, 14, y, colour)
        c.rect(13, y - 1, 14, y, colour)


def img_can(c):           # 15: CAN, twisted pair
    c.polyline([(0, 5), (4, 10), (8, 5), (12, 10), (15, 6)], TEAL)
    c.polyline([(0, 10), (4, 5), (8, 10), (12, 5), (15, 9)], BROWN)


def img_watchdog(c):      # 16: watchdog, shield
    c.polyline([(2, 2), (13, 2), (13, 8), (7, 14), (2, 8), (2, 2)], DARK_BLUE)
    c.rect(4, 4, 11, 7, SKY)
    c.line(5, 9, 10, 9, SKY)
    c.line(6, 10, 9, 10, SKY)


def img_settings(c):      # 17: settings, gear
    c.disc(7.5, 7.5, 5, GRAY)
    for x, y in ((7, 0), (8, 0), (7, 15), (8, 15), (0, 7), (0, 8), (15, 7),
                 (15, 8)):
        c.rect(x, y, x, y, GRAY)
    c.rect(7, 1, 8, 2, GRAY)
    c.rect(7, 13, 8, 14, GRAY)
    c.rect(1, 7, 2, 8, GRAY)
    c.rect(13, 7, 14, 8, GRAY)
    c.disc(7.5, 7.5, 2, WHITE)


FORM_IMAGES = [img_core, img_clock, img_uart, img_pins, img_gpio,
               img_ethernet, img_usb, img_i2c, img_trace, img_timer,
               img_interrupt, img_memory, img_dma, img_adc, img_spi, img_can,
               img_watchdog, img_settings]


def form_strip():
    strip = Canvas(16 * len(FORM_IMAGES), 16)
    for index, draw in enumerate(FORM_IMAGES):
        tile = Canvas(16, 16)
        draw(tile)
        strip.blit(tile, 16 * index, 0)
    return strip


def plugin_icon():
    icon = Canvas(16, 16, background=(0, 0, 0), alpha=0)
    chip(icon, body=BLUE, pin=DARK_BLUE)
    icon.rect(6, 6, 9, 9, YELLOW)
    return icon


def chevrons(pointing_down):
    c = Canvas(16, 16)
    for top in (3, 8):
        for i in range(5):       # each chevron: two 2-pixel-thick strokes
            y = top + i if pointing_down else top + 4 - i
            for t in (0, 1):
                c.set(3 + i, y + t, DARK_BLUE)
                c.set(12 - i, y + t, DARK_BLUE)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "images")
    os.makedirs(out, exist_ok=True)
    files = {
        "plugin_icon.bmp": bmp_bytes(plugin_icon(), 32),
        "form_images.bmp": bmp_bytes(form_strip(), 24),
        "chevrons_down.bmp": bmp_bytes(chevrons(True), 24),
        "chevrons_up.bmp": bmp_bytes(chevrons(False), 24),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
