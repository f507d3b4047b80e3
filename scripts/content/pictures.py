"""Small pictures drawn for the game: flat colours with a word or number in
a 5 x 7 pixel font, written as PNG files without outside libraries.

    Picture(64, 64, (r, g, b)).text("12", (255, 255, 255)).write(path)
"""

import os
import struct
import zlib

# Each glyph: seven rows of five bits, the top row first.
_FONT = {
    "0": (14, 17, 19, 21, 25, 17, 14), "1": (4, 12, 4, 4, 4, 4, 14),
    "2": (14, 17, 1, 2, 4, 8, 31), "3": (31, 2, 4, 2, 1, 17, 14),
    "4": (2, 6, 10, 18, 31, 2, 2), "5": (31, 16, 30, 1, 1, 17, 14),
    "6": (6, 8, 16, 30, 17, 17, 14), "7": (31, 1, 2, 4, 8, 8, 8),
    "8": (14, 17, 17, 14, 17, 17, 14), "9": (14, 17, 17, 15, 1, 2, 12),
    "A": (14, 17, 17, 31, 17, 17, 17), "B": (30, 17, 17, 30, 17, 17, 30),
    "C": (14, 17, 16, 16, 16, 17, 14), "D": (28, 18, 17, 17, 17, 18, 28),
    "E": (31, 16, 16, 30, 16, 16, 31), "F": (31, 16, 16, 30, 16, 16, 16),
    "G": (14, 17, 16, 23, 17, 17, 15), "H": (17, 17, 17, 31, 17, 17, 17),
    "I": (14, 4, 4, 4, 4, 4, 14), "J": (7, 2, 2, 2, 2, 18, 12),
    "K": (17, 18, 20, 24, 20, 18, 17), "L": (16, 16, 16, 16, 16, 16, 31),
    "M": (17, 27, 21, 21, 17, 17, 17), "N": (17, 17, 25, 21, 19, 17, 17),
    "O": (14, 17, 17, 17, 17, 17, 14), "P": (30, 17, 17, 30, 16, 16, 16),
    "Q": (14, 17, 17, 17, 21, 18, 13), "R": (30, 17, 17, 30, 20, 18, 17),
    "S": (15, 16, 16, 14, 1, 1, 30), "T": (31, 4, 4, 4, 4, 4, 4),
    "U": (17, 17, 17, 17, 17, 17, 14), "V": (17, 17, 17, 17, 17, 10, 4),
    "W": (17, 17, 17, 21, 21, 21, 10), "X": (17, 17, 10, 4, 10, 17, 17),
    "Y": (17, 17, 10, 4, 4, 4, 4), "Z": (31, 1, 2, 4, 8, 16, 31),
    " ": (0, 0, 0, 0, 0, 0, 0), "-": (0, 0, 0, 31, 0, 0, 0),
    "!": (4, 4, 4, 4, 4, 0, 4), ">": (8, 4, 2, 1, 2, 4, 8),
}


class Picture:
    def __init__(self, width, height, rgb):
        self.w, self.h = width, height
        self.px = [list(rgb) + [255] for _ in range(width * height)]

    def rect(self, x0, y0, x1, y1, rgb):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(rgb) + [255]
        return self

    def frame(self, width, rgb):
        self.rect(0, 0, self.w, width, rgb).rect(0, self.h - width, self.w, self.h, rgb)
        return self.rect(0, 0, width, self.h, rgb).rect(self.w - width, 0, self.w, self.h, rgb)

    def disc(self, cx, cy, r, rgb):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y * self.w + x] = list(rgb) + [255]
        return self

    def text(self, word, rgb, scale=None, cy=None):
        word = word.upper()
        if scale is None:
            scale = max(1, min((self.w - 4) // (6 * len(word)), (self.h - 4) // 8))
        tw = (6 * len(word) - 1) * scale
        x0 = (self.w - tw) // 2
        y0 = (self.h - 7 * scale) // 2 if cy is None else cy - 7 * scale // 2
        for i, ch in enumerate(word):
            rows = _FONT.get(ch, _FONT["-"])
            for row, bits in enumerate(rows):
                for col in range(5):
                    if bits & (16 >> col):
                        gx = x0 + (i * 6 + col) * scale
                        gy = y0 + row * scale
                        self.rect(gx, gy, gx + scale, gy + scale, rgb)
        return self

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def rgb255(c):
    return tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in c)


def contrast(rgb):
    """Black or white, whichever reads better on `rgb`."""
    return (20, 20, 20) if sum(rgb) > 380 else (255, 255, 255)
