"""The interface's sprites, the bag's icons and the chat's emoji, painted from distance functions."""
import functools
import math

from pictures import colour, mix, png


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def rounded(cx, cy, half_width, half_height, radius):
    def distance(x, y):
        dx, dy = abs(x - cx) - half_width + radius, abs(y - cy) - half_height + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return distance


def stroke(ax, ay, bx, by, start, end=None):
    def distance(x, y):
        t = min(max(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2), 0), 1)
        return math.hypot(x - ax - (bx - ax) * t, y - ay - (by - ay) * t) - (start + ((start if end is None else end) - start) * t)
    return distance


def outline(shape, width):
    return lambda x, y: abs(shape(x, y) + width / 2) - width / 2


def max_of(*shapes):
    """Where all the shapes overlap."""
    return lambda x, y: max(shape(x, y) for shape in shapes)


def below(shape, level):
    return lambda x, y: max(shape(x, y), y - level)


def paint(layers, x, y, pixel=1.0):
    """Layers are (shape, colour) or (shape, colour at the bottom, colour at the top) on a 64 by 64 square."""
    result = colour(layers[0][1])[:3] + (0,)
    for shape, *tones in layers:
        cover = min(max(0.5 - shape(x, y) / pixel, 0), 1)
        if cover:
            tone = mix(colour(tones[0]), colour(tones[-1]), y / 64)
            alpha = tone[3] * cover + result[3] * (1 - tone[3] * cover)
            result = mix(result, tone, tone[3] * cover / alpha)[:3] + (alpha,)
    return result


def sprite(layers, size=64):
    return png(size, size, lambda x, y: paint(layers, x * 64 / size, y * 64 / size, 64 / size))


PLATE = rounded(32, 32, 31, 31, 10)
ROUND = disc(32, 32, 31)
GOLD = ("#b98a3a", "#f3dc9a")

# Stretched between their borders.
FRAMES = {
    "panel": [(PLATE, "#14202cf0", "#1c2e3cf0"), (outline(PLATE, 1.5), *GOLD), (outline(rounded(32, 32, 27, 27, 7), 1), "#f3dc9a30")],
    "button": [(PLATE, "#1f6466", "#3b9a92"), (outline(PLATE, 1.5), *GOLD)],
    "slot": [(PLATE, "#0a121ab0"), (outline(PLATE, 1.2), "#8fb0c060")],
    "plate": [(PLATE, "#ffffff")],
    # A name plate hides whatever lies behind it, other plates' names too.
    "nameplate": [(PLATE, "#0c1620"), (outline(PLATE, 1.2), "#8fb0c0a0")],
}

SHAPES = {
    "disc": [(ROUND, "#ffffff")],
    "ring": [(ROUND, "#14202c90"), (outline(ROUND, 1.2), *GOLD)],
    "tick": [(stroke(14, 32, 27, 18, 5), "#ffffff"), (stroke(27, 18, 51, 47, 5), "#ffffff")],
    "footprint": [(stroke(32, 46, 32, 32, 11, 8), "#ffffff"), (disc(32, 13, 8), "#ffffff")],
    # The bag's mark on a locked thing: a shackle over a body with its keyhole.
    "lock": [(disc(32, 32, 30), "#0a121ac0"), (max_of(outline(disc(32, 36, 12), 5.5), lambda x, y: 34 - y), "#c8d4dc", "#ffffff"),
             (rounded(32, 24, 16, 12, 3), *GOLD), (disc(32, 27, 3.5), "#40342c"), (stroke(32, 25, 32, 17, 1.8), "#40342c")],
}

ICONS = {
    "sword": [(stroke(24, 24, 54, 54, 4.5, 1.5), "#8fb4d4", "#ffffff"), (stroke(11, 11, 22, 22, 3), "#8a3a2a"), (stroke(15, 30, 30, 15, 3), *GOLD)],
    "gourd": [(disc(32, 22, 16), "#b5541f", "#ffc060"), (disc(32, 43, 10), "#b5541f", "#ffc060"), (stroke(32, 52, 32, 58, 3), "#6a4028"),
              (stroke(24, 35, 40, 35, 2), "#c8302a")],
    "jade": [(outline(disc(32, 36, 21), 13), "#1f8a62", "#9af0c4"), (stroke(32, 22, 32, 5, 1.5, 4), "#d23c34")],
    "scroll": [(rounded(32, 32, 19, 19, 1), "#d8c59a", "#fff4d8"), *((stroke(x, 11, x, 53, 3.5), "#6a3c28", "#a86a3c") for x in (12, 52)),
               *((stroke(x, y, x, 44, 1.2), "#40342c") for x, y in ((24, 28), (32, 20), (40, 24)))],
    "peach": [(disc(26, 29, 17), "#ffd9a8", "#f0587c"), (disc(38, 29, 17), "#ffd0a0", "#ff7090"), (stroke(32, 36, 33, 54, 11, 1), "#ffd0a0", "#ff7090"),
              (stroke(32, 12, 52, 9, 5, 1), "#4f9c50"), (stroke(32, 12, 12, 9, 5, 1), "#3f8448")],
    "pill": [(disc(32, 32, 22), "#ffdf7040"), (disc(32, 32, 17), "#b06a10", "#fff0a0"), (disc(26, 39, 4), "#ffffffc0")],
    "cloud": [*((disc(x, y, r), "#a8c0ea", "#ffffff") for x, y, r in ((17, 27, 10), (47, 27, 10), (32, 34, 15))), (stroke(17, 22, 47, 22, 5), "#a8c0ea", "#ffffff")],
    "feather": [(stroke(24, 24, 46, 48, 6, 10), "#8fd0e0", "#ffffff"), (stroke(11, 10, 48, 50, 1.6, 0.6), "#3f7890")],
}

FACE = [(disc(32, 32, 28), "#f0a020", "#ffe680")]
EYES = [(stroke(x, 36, x, 41, 3), "#503018") for x in (22, 42)]
EMOJI = {
    "smile": [*FACE, *EYES, (below(outline(disc(32, 32, 17), 3.5), 25), "#503018")],
    "laugh": [*FACE, *EYES, (below(disc(32, 28, 16), 27), "#702818")],
    "wow": [*FACE, *EYES, (disc(32, 19, 7), "#702818")],
    "heart": [(stroke(x, 41, 32, 11, 14, 3), "#c01838", "#ff7088") for x in (20, 44)],
}


def emoji_atlas():
    """One row of the emoji along the bottom of a square."""
    cells = list(EMOJI.values())
    return png(64 * len(cells), 64 * len(cells), lambda x, y: paint(cells[int(x / 64)], x % 64, y) if y < 64 else (0, 0, 0, 0))


def emoji_table():
    """The emoji table for the atlas: per line an id, the name, one cell, the cell's lower left corner and size in
    texture coordinates, and the flags 1 (a normal emoji)."""
    share = 1 / len(EMOJI)
    lines = ["id\tname\tcells\tx\ty\twidth\theight\tflags"]
    lines += [f"{index + 1}\t{name}\t1\t{index * share:g}\t0\t{share:g}\t{share:g}\t1" for index, name in enumerate(EMOJI)]
    return ("\n".join(lines) + "\n").encode()


def glow():
    return png(64, 64, lambda x, y: (1, 1, 1, max(1 - math.hypot(x - 32, y - 32) / 32, 0) ** 1.5))


def backdrop(width=480, height=270):
    """The loading screen's picture: steep peaks in layers of mist under a dawn sky."""
    from pictures import noise
    from shapes import smoothstep
    sky_top, sky_low, glow_tone = colour("#16244a"), colour("#f0c0a4"), colour("#ffe6b8")
    # Far to near: the colour of each range, how high it stands, and how many peaks it has.
    ranges = [("#9aa0c4", 0.5, 5), ("#6a76a0", 0.42, 7), ("#434f7c", 0.33, 9), ("#1e2748", 0.2, 12)]

    @functools.cache
    def ridge(column, depth):
        _, level, peaks = ranges[depth]
        phase = column / width * peaks + depth * 0.37 + 0.8 * noise(column / width * 3, depth * 5)
        rise = 0.06 + 0.16 * noise(math.floor(phase) * 1.7, depth * 2.3)
        spire = (1 - abs(2 * (phase % 1) - 1)) ** 1.8
        return level + rise * spire + 0.015 * (noise(column / width * 40, depth * 3.1) - 0.5)

    def shade(x, y):
        u, v = x / width, y / height
        tone = mix(sky_low, sky_top, smoothstep(0.35, 1.0, v))
        sun = math.hypot((u - 0.8) * width / height, v - 0.74)
        tone = mix(tone, glow_tone, 0.8 * max(0.0, 1 - sun / 0.4) ** 2)
        tone = mix(tone, colour("#fff8e8"), smoothstep(0.055, 0.045, sun))
        for depth, (ink, level, _) in enumerate(ranges):
            cover = min(max((ridge(int(x), depth) - v) * height + 0.5, 0), 1)
            if cover:
                # Mist lies in the valleys, thicker for the far ranges.
                mist = (0.7 - 0.23 * depth) * smoothstep(level + 0.1, level - 0.08, v)
                tone = mix(tone, mix(colour(ink), sky_low, mist), cover)
        return tone[:3] + (1,)

    return png(width, height, shade)
