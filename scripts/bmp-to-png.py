#!/usr/bin/env python3
"""Writes a 24-bit BMP as a PNG, shrunk by a whole factor (the mean of each block of pixels).

Usage: bmp-to-png.py IN.bmp OUT.png [FACTOR]
Only the standard library is used, so the help pictures can be made anywhere Python runs.
"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM" or len(data) < 54:
        sys.exit(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, planes, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        sys.exit(f"{path}: {bits} bits per pixel, not 24")
    top_down = height < 0
    height = abs(height)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        row_start = offset + (y if top_down else height - 1 - y) * stride
        bgr = data[row_start:row_start + width * 3]
        rows.append([(bgr[i + 2], bgr[i + 1], bgr[i]) for i in range(0, width * 3, 3)])
    return width, height, rows


def shrink(width, height, rows, factor):
    w, h = width // factor, height // factor
    out = []
    for by in range(h):
        line = []
        for bx in range(w):
            sums = [0, 0, 0]
            for y in range(by * factor, by * factor + factor):
                for x in range(bx * factor, bx * factor + factor):
                    for c in range(3):
                        sums[c] += rows[y][x][c]
            n = factor * factor
            line.append(tuple((s + n // 2) // n for s in sums))
        out.append(line)
    return w, h, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    factor = int(sys.argv[3]) if len(sys.argv) == 4 else 1
    width, height, rows = read_bmp(sys.argv[1])
    if factor > 1:
        width, height, rows = shrink(width, height, rows, factor)
    write_png(sys.argv[2], width, height, rows)


main()
