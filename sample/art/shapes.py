"""Meshes from simple solids, in the engine's axes: x right, y up, z forward. Colours come from one palette picture."""
import math
import random

# Each swatch runs from its shade at the bottom of a solid to its light at the top.
PALETTE = {
    "stone": ("#7d8089", "#c4c3bd"), "marble": ("#b9b7b2", "#f1eee4"), "rock": ("#4f5866", "#a3a7a2"),
    "peak": ("#56677a", "#7f9b86"), "lacquer": ("#7c1f1c", "#c8402f"), "timber": ("#3d2a22", "#74503a"),
    "tiles": ("#1f4a52", "#4a8f8c"), "gold": ("#b07c22", "#f6d675"), "pine": ("#1d4537", "#58945a"),
    "blossom": ("#d9709a", "#ffd9e2"), "grass": ("#4d7d3c", "#b4d274"), "flame": ("#ff9a3c", "#fff0b8"),
    "skin": ("#e5ae8c", "#fbdcc0"), "hair": ("#15141f", "#38364d"), "robe": ("#9fb6d4", "#fbfbff"),
    "sash": ("#1f4f8f", "#3f86cf"), "steel": ("#8fa5b8", "#f4fbff"), "spirit": ("#4a3580", "#a287de"),
    "cloud": ("#b9c6e6", "#ffffff"), "jade": ("#2a8060", "#7fdcae"), "bamboo": ("#55803a", "#a9c765"),
}
SWATCHES = 32


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(v):
    length = math.hypot(*v)
    return tuple(x / length for x in v) if length else (0, 1, 0)


def turned(point, degrees):
    """Euler angles, applied about z, then x, then y."""
    x, y, z = point
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a)), math.cos(math.radians(a))) for a in degrees)
    x, y = x * cz - y * sz, x * sz + y * cz
    y, z = y * cx - z * sx, y * sx + z * cx
    return (x * cy + z * sy, y, z * cy - x * sy)


def smoothstep(low, high, value):
    t = min(max((value - low) / (high - low), 0), 1)
    return t * t * (3 - 2 * t)


def loft(rings):
    """The triangles between closed rings of points, listed from the bottom up."""
    triangles = []
    for lower, upper in zip(rings, rings[1:]):
        for i in range(len(lower)):
            j = (i + 1) % len(lower)
            triangles += [(lower[i], lower[j], upper[j]), (lower[i], upper[j], upper[i])]
    return [t for t in triangles if len(set(t)) == 3]


def ring(radius, y, sides, phase=0.5):
    angles = (2 * math.pi * (i + phase) / sides for i in range(sides))
    return [(radius * math.sin(a), y, radius * math.cos(a)) for a in angles]


def lathe(profile, sides=10):
    """A closed solid of revolution from (radius, height) pairs."""
    return loft([ring(r, y, sides) for r, y in [(0, profile[0][1]), *profile, (0, profile[-1][1])]])


def box(width, height, depth):
    """Standing on the origin."""
    return [tuple((x * width, y * height, z * depth) for x, y, z in t) for t in lathe([(0.5**0.5, 0), (0.5**0.5, 1)], 4)]


def ball(radius, sides=10, rough=0, seed=0):
    chance = random.Random(seed)
    bands = max(sides * 2 // 3, 3)
    rings = [ring(radius * math.sin(math.pi * i / bands), -radius * math.cos(math.pi * i / bands), sides, i * rough * 2)
             for i in range(1, bands)]
    rings = [[tuple(c * scale for c in p) for p in r for scale in [1 + chance.uniform(-rough, rough)]] for r in rings]
    return loft([[(0, -radius, 0)] * sides, *rings, [(0, radius, 0)] * sides])


class Mesh:
    """Vertices as (position, normal, uv, {bone: weight}), and their indices."""

    def __init__(self):
        self.vertices = {}
        self.indices = []

    def vertex(self, position, normal, uv, bones=()):
        self.indices.append(self.vertices.setdefault((position, normal, uv, tuple(bones)), len(self.vertices)))

    def solid(self, triangles, colour, at=(0, 0, 0), turn=(0, 0, 0), scale=(1, 1, 1), smooth=False, bone=None):
        """`bone` is a name, or a function from a position to (name, weight) pairs."""
        placed = [[add(turned([c * s for c, s in zip(p, scale)], turn), at) for p in t] for t in triangles]
        heights = [p[1] for t in placed for p in t]
        low, span = min(heights), max(heights) - min(heights) or 1
        u = (list(PALETTE).index(colour) + 0.5) / SWATCHES
        self.surface(placed, lambda p: (u, 0.04 + 0.92 * (p[1] - low) / span), smooth, bone)
        return self

    def surface(self, triangles, uv_of, smooth=True, bone=None):
        faces = [cross(sub(b, a), sub(c, a)) for a, b, c in triangles]
        sums = {}
        for triangle, face in zip(triangles, faces):
            for point in triangle:
                sums[point] = add(sums.get(point, (0, 0, 0)), face)
        for triangle, face in zip(triangles, faces):
            for point in triangle:
                bones = bone(point) if callable(bone) else [(bone, 1)] if bone else []
                self.vertex(point, unit(sums[point] if smooth else face), uv_of(point), bones)
        return self
