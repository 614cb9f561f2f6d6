"""A short film for the gallery's video widget: the sun climbs over layered peaks while mist drifts past. It is written
as an uncompressed AVI, which any decoder reads, so the generator needs no encoder."""
import math
import struct

WIDTH, HEIGHT, RATE, FRAMES = 128, 72, 20, 40


def _chunk(fourcc, data):
    pad = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + pad


def _list(kind, *chunks):
    return _chunk(b"LIST", kind + b"".join(chunks))


def _ridge(x, phase, height, roughness):
    """The height of a range of peaks at column x, in rows from the bottom."""
    return height + roughness * (math.sin(x * 0.09 + phase) + 0.5 * math.sin(x * 0.23 + 2 * phase) + 0.25 * math.sin(x * 0.51))


# The ranges of peaks, farthest first: (phase, height, roughness, colour). They stand still; the sky and the mist move.
RANGES = [(0.7, 30, 6, (0.42, 0.52, 0.72)), (2.1, 20, 5, (0.22, 0.32, 0.48)), (4.0, 9, 4, (0.10, 0.16, 0.26))]
# The colour of the nearest range in front of each pixel, or None where the sky shows.
PEAKS = [[next((c for p, h, k, c in reversed(RANGES) if y < _ridge(x, p, h, k)), None) for x in range(WIDTH)]
         for y in range(HEIGHT)]


def _frame(index):
    """One picture: rows from the bottom up, three bytes (blue, green, red) a pixel."""
    t = index / FRAMES
    sun_x, sun_y, sun_r = 40 + 48 * t, 18 + 30 * math.sin(t * math.pi * 0.8), 9
    mist_centre = [17 + 3 * math.sin(x * 0.05 + 6 * t) for x in range(WIDTH)]
    rows = []
    for y in range(HEIGHT):
        up = y / (HEIGHT - 1)
        # Dawn: warm at the horizon, deep blue above, the whole sky brightening as the sun climbs.
        sky = (0.95 - 0.55 * up, 0.55 - 0.15 * up + 0.2 * t, 0.45 + 0.3 * up + 0.1 * t)
        row = bytearray()
        for x in range(WIDTH):
            colour = PEAKS[y][x]
            if colour is None:
                distance = math.hypot(x - sun_x, y - sun_y)
                glow = max(0.0, 1 - distance / (sun_r * 3.2))
                colour = (1.0, 0.92, 0.7) if distance < sun_r else (sky[0] + 0.35 * glow, sky[1] + 0.25 * glow, sky[2] + 0.1 * glow)
            # A band of mist drifts across the middle range.
            mist = max(0.0, 1 - abs(y - mist_centre[x]) / 5) * 0.45
            if mist:
                colour = tuple(c + (0.92 - c) * mist for c in colour)
            row += bytes(max(0, min(255, round(c * 255))) for c in (colour[2], colour[1], colour[0]))
        rows.append(bytes(row))
    return b"".join(rows)


def avi():
    size = WIDTH * HEIGHT * 3
    header = struct.pack("<10I16x", 1000000 // RATE, size * RATE, 0, 0x10, FRAMES, 0, 1, size, WIDTH, HEIGHT)
    stream = struct.pack("<4s4sI2H8I4h", b"vids", b"DIB ", 0, 0, 0, 0, 1, RATE, 0, FRAMES, size, 0xFFFFFFFF, 0,
                         0, 0, WIDTH, HEIGHT)
    picture = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, size, 0, 0, 0, 0)
    frames = [_chunk(b"00db", _frame(index)) for index in range(FRAMES)]
    index, offset = bytearray(), 4
    for frame in frames:
        index += struct.pack("<4sIII", b"00db", 0x10, offset, size)
        offset += len(frame)
    body = _list(b"hdrl", _chunk(b"avih", header), _list(b"strl", _chunk(b"strh", stream), _chunk(b"strf", picture)))
    body += _list(b"movi", *frames) + _chunk(b"idx1", bytes(index))
    return _chunk(b"RIFF", b"AVI " + body)
