"""The buildings, plants and rocks of the courtyard."""
import math
import random

from shapes import Mesh, ball, box, lathe, loft, ring


def roof(half_width, half_depth, height, ridge=0.0):
    """A hipped roof that sags towards its eaves and lifts at its corners."""
    def outline(t, drop=0):
        points = []
        for (ax, az), (bx, bz) in (((1, 1), (1, -1)), ((1, -1), (-1, -1)), ((-1, -1), (-1, 1)), ((-1, 1), (1, 1))):
            for i in range(6):
                x, z = ax + (bx - ax) * i / 6, az + (bz - az) * i / 6
                lift = 0.22 * height * (1 - t) ** 3 * abs(x * z) ** 3
                points.append((x * (ridge + (half_width - ridge) * (1 - t)), height * t ** 1.7 + lift - drop, z * half_depth * (1 - t)))
        return points
    return loft([outline(0.999, height * 0.8), outline(0, 0.12), *(outline(t) for t in (0, 0.2, 0.45, 0.7, 0.999))])


def paper_lantern(mesh, at):
    mesh.solid(ball(0.24, 8), "flame", at, scale=(1, 1.15, 1), smooth=True)
    mesh.solid(lathe([(0.02, -0.55), (0.04, -0.32), (0.11, -0.28), (0.11, 0.28), (0.015, 0.3), (0.015, 0.6)], 6), "lacquer", at)


def pavilion():
    mesh = Mesh().solid(box(7, 0.25, 7), "stone").solid(box(6.2, 0.3, 6.2), "marble", (0, 0.25, 0))
    for turn in range(0, 360, 90):
        sin, cos = math.sin(math.radians(turn)), math.cos(math.radians(turn))
        corner = (2.4 * (sin + cos), 2.4 * (cos - sin))
        mesh.solid(lathe([(0.19, 0.55), (0.17, 3.7)], 8), "lacquer", (corner[0], 0, corner[1]), smooth=True)
        mesh.solid(lathe([(0.3, 0.55), (0.24, 0.8)], 8), "stone", (corner[0], 0, corner[1]))
        for y, height, colour in ((3.3, 0.36, "lacquer"), (3.1, 0.1, "gold")):
            mesh.solid(box(5.2, height, 0.22), colour, (2.4 * sin, y, 2.4 * cos), (0, turn, 0))
        if turn != 180:
            for y in (0.9, 1.3):
                mesh.solid(box(4.8, 0.09, 0.1), "lacquer", (2.4 * sin, y, 2.4 * cos), (0, turn, 0))
        paper_lantern(mesh, (corner[0] * 1.42, 3.35, corner[1] * 1.42))
    mesh.solid(lathe([(0.3, 0.55), (0.2, 1.15), (0.75, 1.2), (0.75, 1.3)], 10), "stone")
    mesh.solid(roof(3.9, 3.9, 2.3), "tiles", (0, 3.65, 0))
    return mesh.solid(lathe([(0.28, 5.6), (0.12, 5.95), (0.22, 6.15), (0, 6.55)], 8), "gold", smooth=True)


def gate():
    mesh = Mesh().solid(box(6.2, 0.3, 0.3), "lacquer", (0, 3.3, 0)).solid(box(6.6, 0.34, 0.36), "lacquer", (0, 4.05, 0))
    mesh.solid(box(1.6, 0.62, 0.42), "gold", (0, 3.5, 0)).solid(box(1.4, 0.44, 0.46), "sash", (0, 3.59, 0))
    for x in (-2.5, 2.5):
        mesh.solid(lathe([(0.24, 0), (0.21, 4.3)], 8), "lacquer", (x, 0, 0), smooth=True).solid(box(0.8, 0.7, 0.8), "marble", (x, 0, 0))
        paper_lantern(mesh, (x * 0.68, 2.7, 0))
    return mesh.solid(roof(4.1, 1.3, 1.15, ridge=2.7), "tiles", (0, 4.4, 0)).solid(box(5.6, 0.14, 0.16), "gold", (0, 5.48, 0))


def lantern():
    mesh = Mesh().solid(lathe([(0.42, 0), (0.36, 0.18), (0.16, 0.26), (0.14, 0.9), (0.38, 1.05), (0.38, 1.12)], 4), "stone")
    mesh.solid(box(0.34, 0.36, 0.34), "flame", (0, 1.12, 0)).solid(roof(0.44, 0.44, 0.4), "rock", (0, 1.56, 0))
    return mesh.solid(ball(0.08, 6), "stone", (0, 1.98, 0))


def railing():
    mesh = Mesh().solid(box(0.26, 1.05, 0.26), "marble", (-1.5, 0, 0)).solid(ball(0.15, 6), "marble", (-1.5, 1.16, 0))
    return mesh.solid(box(3, 0.12, 0.14), "marble", (0, 0.78, 0)).solid(box(3, 0.4, 0.1), "stone", (0, 0.1, 0))


def tree(leaves, crowns, flatness, seed):
    """A bent trunk with a bough to each crown, given as (x, y, z, radius)."""
    mesh = Mesh()

    def limb(start, end, thick, thin):
        middle = (start[0] * 0.3 + end[0] * 0.7, start[1] * 0.6 + end[1] * 0.4, start[2] * 0.3 + end[2] * 0.7)
        stops = ((start, thick), (middle, (thick + thin) / 2), (end, thin))
        mesh.solid(loft([[(x + p[0], p[1], z + p[2]) for x, _, z in ring(r, 0, 6)] for p, r in stops]), "timber", smooth=True)

    top = crowns[0]
    limb((0, -0.3, 0), top[:3], 0.34, 0.1)
    for i, (x, y, z, radius) in enumerate(crowns):
        if i:
            limb((top[0] * 0.7, y * 0.6, top[2] * 0.7), (x, y, z), 0.16, 0.06)
        mesh.solid(ball(radius, 8, 0.14, seed + i), leaves, (x, y, z), (0, 40 * i, 0), (1, flatness, 1))
    return mesh


def pine():
    return tree("pine", ((0.6, 5.6, 0, 1.35), (-1.1, 4.5, 0.4, 1.5), (1.9, 3.7, -0.5, 1.45), (0, 3.3, -1.6, 1.2), (0.6, 4.2, 1.5, 1.1)), 0.38, 1)


def blossom():
    return tree("blossom", ((-0.3, 3.9, 0, 1.5), (1.3, 3.2, 0.3, 1.2), (-1.6, 3, -0.4, 1.15), (0.1, 3, -1.4, 1.1), (-0.3, 3.1, 1.4, 1.1)), 0.72, 9)


def rock():
    mesh = Mesh().solid(ball(1, 7, 0.2, 4), "rock", (0, 0.45, 0), scale=(1, 1.15, 0.8))
    return mesh.solid(ball(0.55, 6, 0.2, 5), "rock", (0.95, 0.15, 0.3))


def peak():
    chance = random.Random(2)
    mesh = Mesh()
    for x, z, width, height in ((0, 0, 1, 1), (11, 4, 0.7, 0.72), (-10, -3, 0.62, 0.56)):
        profile = ((17, 0), (13, 25), (10.5, 45), (9, 62), (7, 74), (4, 81), (0, 84))
        rings = [[(px * k, py + chance.uniform(-2, 2) * (r > 0), pz * k) for px, py, pz in ring(r, y, 8, 0.3 * y)
                  for k in [chance.uniform(0.85, 1.15)]] for r, y in profile]
        mesh.solid(loft(rings), "peak", (x, 0, z), scale=(width, height, width))
    return mesh


def tuft():
    mesh = Mesh()
    for i in range(5):
        mesh.solid(loft([ring(0.04, 0, 3), ring(0, 0.34 + 0.05 * (i % 3), 3)]), "grass", turn=(12 + 6 * i, 77 * i, 0), smooth=True)
    return mesh


def lotus():
    mesh = Mesh().solid(lathe([(0.45, 0), (0.45, 0.02)], 9), "jade").solid(lathe([(0.3, 0), (0.3, 0.02)], 9), "jade", (0.7, 0, 0.35))
    for i in range(7):
        mesh.solid(ball(0.06, 5), "blossom", (0.08 * math.sin(i * 0.9), 0.13, 0.08 * math.cos(i * 0.9)), (28, i * 51.5, 0), (1, 2.2, 0.6))
    return mesh


MODELS = {make.__name__: make for make in (pavilion, gate, lantern, railing, pine, blossom, rock, peak, tuft, lotus)}
