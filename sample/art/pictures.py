"""PNG files from functions of position. Colours are (r, g, b, a) from 0 to 1, and y runs upwards."""
import functools
import math
import random
import struct
import zlib

from shapes import PALETTE, SWATCHES, smoothstep


@functools.cache
def colour(text):
    return tuple(int((text + "ff")[i:i + 2], 16) / 255 for i in (1, 3, 5, 7))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def png(width, height, shade):
    """`shade` gives the colour at the centre of a pixel."""
    rows = b"".join(b"\0" + bytes(min(max(int(c * 255 + 0.5), 0), 255) for x in range(width) for c in shade(x + 0.5, y + 0.5))
                    for y in reversed(range(height)))
    chunks = ((b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)), (b"IDAT", zlib.compress(rows)), (b"IEND", b""))
    return b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data)) for kind, data in chunks)


LATTICE = [[chance.random() for _ in range(32)] for chance in [random.Random(5)] for _ in range(32)]


def noise(x, y):
    """Smooth, from 0 to 1, and repeating every 32."""
    i, j = math.floor(x), math.floor(y)
    s, t = smoothstep(0, 1, x - i), smoothstep(0, 1, y - j)
    low, high = (row[i % 32] + (row[(i + 1) % 32] - row[i % 32]) * s for row in (LATTICE[j % 32], LATTICE[(j + 1) % 32]))
    return low + (high - low) * t


def palette():
    swatches = list(PALETTE.values())

    def shade(x, y):
        dark, light = swatches[min(int(x / 8), len(swatches) - 1)]
        return mix(colour(dark), colour(light), y / 64)

    return png(SWATCHES * 8, 64, shade)


def paving():
    def shade(x, y):
        row = int(y / 64)
        along = (x + 64 * (row % 2)) % 256
        edge = min(along % 128, 128 - along % 128, y % 64, 64 - y % 64)
        slab = mix(colour("#aaa598"), colour("#cbc3b0"), 0.7 * LATTICE[row][int(along / 128)] + 0.3 * noise(x / 8, y / 8))
        return mix(colour("#7b7d6c"), slab, smoothstep(0.5, 3, edge))

    return png(256, 256, shade)


def mottle():
    return png(128, 128, lambda x, y: (0.65 * noise(x / 16, y / 16) + 0.35 * noise(x / 4, y / 4),) * 3 + (1,))
