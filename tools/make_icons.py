#!/usr/bin/env python3
"""Draws the program's two icons and writes them as ICO files.

Each file holds eight images of 128, 96, 72, 64, 48, 32, 24 and 16 pixels, every
one a 32-bit bottom-up DIB with alpha followed by its AND mask. The pictures are
drawn with 4x4 supersampling so that their edges are smooth.

    python3 tools/make_icons.py   # rewrites resources/vorlix3.ico and resources/folder.ico
"""
import struct
from pathlib import Path

SIZES = [128, 96, 72, 64, 48, 32, 24, 16]
SAMPLES = 4


def inside_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def launcher_bar(u, v):
    """The application icon: a dark rounded bar holding three coloured tiles."""
    tiles = [(0.17, (0x3C, 0x8D, 0xE8)), (0.41, (0xF2, 0xA5, 0x26)), (0.65, (0x4C, 0xB8, 0x5A))]
    for left, colour in tiles:
        if inside_round_rect(u, v, left, 0.40, left + 0.18, 0.58, 0.04):
            return colour + (255,)
    if inside_round_rect(u, v, 0.06, 0.30, 0.94, 0.68, 0.10):
        return (0x30, 0x34, 0x3C, 235)
    return (0, 0, 0, 0)


def grey_folder(u, v):
    """The folder picture: a grey folder with a tab and a lighter front."""
    if inside_round_rect(u, v, 0.08, 0.34, 0.92, 0.86, 0.05):
        shade = 0xB4 + int(0x20 * (0.86 - v))
        return (shade, shade, shade, 255)
    if inside_round_rect(u, v, 0.08, 0.20, 0.90, 0.80, 0.05) or inside_round_rect(u, v, 0.08, 0.14, 0.42, 0.30, 0.04):
        return (0x86, 0x86, 0x86, 255)
    return (0, 0, 0, 0)


def render(picture, size):
    """Rows top-down of (r, g, b, a), averaged over the samples of each pixel."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = picture((x + (sx + 0.5) / SAMPLES) / size, (y + (sy + 0.5) / SAMPLES) / size)
                    total = [total[0] + r * a, total[1] + g * a, total[2] + b * a, total[3] + a]
            alpha = total[3] / (SAMPLES * SAMPLES)
            colour = [round(c / total[3]) if total[3] else 0 for c in total[:3]]
            row.append((colour[0], colour[1], colour[2], round(alpha)))
        rows.append(row)
    return rows


def dib(rows, size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + pixels + bytes(mask)


def ico(picture):
    images = [dib(render(picture, size), size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        edge = size if size < 256 else 0
        directory += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    resources = Path(__file__).resolve().parent.parent / "resources"
    (resources / "vorlix3.ico").write_bytes(ico(launcher_bar))
    (resources / "folder.ico").write_bytes(ico(grey_folder))


if __name__ == "__main__":
    main()
