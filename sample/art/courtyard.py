"""Where everything stands. The ground, its shadows, the scenery's templates and the walk grid all come from here."""
import base64
import lzma
import math
import random

from pictures import colour, mix, noise, png
from shapes import Mesh, loft, ring, smoothstep

RADIUS = 22  # Of the railing; the cliff begins a little beyond it.
POOL = (9.5, 7.5, 4.6)  # x, z and radius.
COURT_RADIUS = 5.5
EXTENT = 32  # The ground's picture and the walk grid reach this far from the centre.
CELL = 0.5

# Model, x, z, turn and scale.
PROPS = [
    ("pavilion", 0, 14, 0, 1), ("gate", 0, -18.5, 0, 1),
    *(("lantern", x, z, 0, 1) for x in (-2.7, 2.7) for z in (-13, -7.5, 7.8)),
    ("pine", -9, 15, 20, 1.25), ("pine", -17, 6, 140, 1.05), ("pine", 17, -6, 260, 1.15), ("pine", -13, -13, 60, 1), ("pine", 8, 18, 200, 0.95),
    ("blossom", -8.5, 7, 0, 1.1), ("blossom", 15, 12, 100, 1.2), ("blossom", 10, -12, 230, 1), ("blossom", -17, -4, 300, 0.9),
    ("rock", 14.6, 5, 40, 1.1), ("rock", 6.6, 12, 170, 0.8), ("rock", 11, 12.8, 90, 1.3), ("rock", -13, 12, 280, 1.4),
    ("rock", -7, -16, 10, 0.9), ("rock", 18, 1, 200, 0.8),
]
# How far each model blocks the way, and how far it shades the ground.
FOOTPRINTS = {"pavilion": (0, 6), "gate": (0, 0), "lantern": (0.6, 1), "pine": (0.7, 3.4), "blossom": (0.7, 3), "rock": (1.3, 1.9)}


def from_pool(x, z):
    return math.hypot(x - POOL[0], z - POOL[1]) - POOL[2]


def is_paved(x, z, margin=0):
    return math.hypot(x, z) < COURT_RADIUS + margin or (abs(x) < 1.8 + margin and -RADIUS < z < 11)


def height(x, z):
    return -0.9 * smoothstep(0.5, -1.5, from_pool(x, z))


def ground():
    rings = [[(x, height(x, z), z) for x, _, z in ring(r, 0, 72)] for r in (RADIUS + 1.5 - i * 0.98 for i in range(24))]
    return Mesh().surface(loft([*rings, [(0, 0, 0)] * 72]), lambda p: (0.5 + p[0] / EXTENT / 2, 0.5 + p[2] / EXTENT / 2))


def cliff():
    chance = random.Random(8)
    rings = [[(x * k, y + chance.uniform(-1, 1), z * k) for x, _, z in ring(r, 0, 72) for k in [chance.uniform(0.95, 1.05)]]
             for r, y in ((34, -50), (28, -26), (26.5, -12), (25.3, -3))]
    return Mesh().solid(loft([*rings, ring(RADIUS + 1.5, 0, 72)]), "rock")


def paving():
    def strip(south, north):
        corners = [(-1.8, 0.015, south), (-1.8, 0.015, north), (1.8, 0.015, north), (1.8, 0.015, south)]
        return [corners[:3], [corners[0], *corners[2:]]]

    disc = loft([ring(COURT_RADIUS, 0.03, 40), [(0, 0.03, 0)] * 40])
    return Mesh().surface(disc + strip(-RADIUS, -5) + strip(5, 10.6), lambda p: (p[0] / 3.6, p[2] / 3.6), smooth=False)


def water():
    return Mesh().surface(loft([ring(POOL[2] + 0.4, 0, 32), [(0, 0, 0)] * 32]), lambda p: (p[0] / 4, p[2] / 4))


def ground_picture(size=384):
    shadows = [(x, z, FOOTPRINTS[model][1] * scale) for model, x, z, _, scale in PROPS if FOOTPRINTS[model][1]]

    def shade(px, py):
        x, z = (px / size * 2 - 1) * EXTENT, (py / size * 2 - 1) * EXTENT
        ragged = noise(x * 1.3, z * 1.3)
        tone = mix(colour("#5c8c48"), colour("#94b45c"), 0.7 * noise(x / 4, z / 4) + 0.3 * ragged)
        if is_paved(x, z, 0.2 + 0.6 * ragged):
            tone = mix(tone, colour("#a09a70"), 0.6)
        tone = mix(tone, colour("#b5aa84"), smoothstep(1.2, 0.4, from_pool(x, z) + ragged * 0.5))
        tone = mix(tone, colour("#2f5f66"), smoothstep(0, -1.5, from_pool(x, z)))
        nearest = min(math.hypot(x - sx, z - sz) / reach for sx, sz, reach in shadows)
        return mix(tone, colour("#24483c"), 0.45 * smoothstep(1.05, 0.45, nearest + 0.15 * ragged))

    return png(size, size, shade)


def cell_type(x, z):
    """The walk grid's byte: 0 obstacle, 1 way, 4 water, 5 road, 9 border, 10 high area."""
    if math.hypot(x, z) > RADIUS - 0.8:
        return 9 if math.hypot(x, z) < RADIUS + 1 else 0
    if abs(x) < 4 and abs(z - 14) < 4:
        return 10
    posts = [(sign * 2.5, -18.5, 0.8) for sign in (-1, 1)]
    if any(math.hypot(x - px, z - pz) < reach for px, pz, reach in posts + [(p[1], p[2], FOOTPRINTS[p[0]][0] * p[4]) for p in PROPS]):
        return 0
    return 4 if from_pool(x, z) < 0 else 5 if is_paved(x, z) else 1


def walk_grid():
    centres = [(i + 0.5) * CELL - EXTENT for i in range(round(2 * EXTENT / CELL))]
    packed = lzma.compress(bytes(cell_type(x, z) for z in centres for x in centres), lzma.FORMAT_ALONE)
    return base64.b64encode(packed[:5] + packed[13:])


def placed(model, x, y, z, turn=0, scale=1):
    return {"template": f"{model}.prefab", "position": [round(c, 3) for c in (x, y, z)], "rotation": [0, round(turn, 2), 0],
            "scale": round(scale, 3)}


def around(degrees, distance):
    return distance * math.sin(math.radians(degrees)), distance * math.cos(math.radians(degrees))


def props():
    children = [placed(model, x, 0, z, turn, scale) for model, x, z, turn, scale in PROPS]
    children += [placed("railing", x, 0, z, turn) for turn in (i * 360 / 46 for i in range(46)) for x, z in [around(turn, RADIUS)]]
    children += [placed("lotus", POOL[0] + x, -0.14, POOL[1] + z, 70 * x) for x, z in ((1.5, 1.8), (-2, 0.6), (2.2, -1.4))]
    return {"name": "Models", "children": children}


def peaks():
    chance = random.Random(6)
    spots = ((i * 360 / 17 + chance.uniform(-6, 6), chance.uniform(105, 140) + 60 * (i % 2)) for i in range(17))
    return {"name": "Peaks", "children": [placed("peak", x, -62, z, chance.uniform(0, 360), chance.uniform(0.7, 0.95) + distance / 700)
                                          for turn, distance in spots for x, z in [around(turn, distance)]]}


def grass():
    chance = random.Random(3)
    spots = (around(chance.uniform(0, 360), RADIUS * math.sqrt(chance.random())) for _ in range(700))
    return {"name": "Grass", "children": [placed("tuft", x, 0, z, chance.uniform(0, 360), chance.uniform(0.7, 1.4)) for x, z in spots
                                          if cell_type(x, z) == 1 and not is_paved(x, z, 0.5) and from_pool(x, z) > 0.6 and noise(x / 3, z / 3) > 0.45]}
