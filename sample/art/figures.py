"""The hero, the wisp that he fights and the cloud that he rides."""
import math

from gltf import Model
from shapes import Mesh, ball, box, lathe, smoothstep

SIDES = (("L", -1), ("R", 1))

HERO_BONES = {"Hips": (None, (0, 0.8, 0)), "Spine": ("Hips", (0, 0.92, 0)), "Head": ("Spine", (0, 1.34, 0)),
              "Hair": ("Head", (0, 1.72, -0.17))}
for side, sign in SIDES:
    HERO_BONES |= {f"Arm{side}": ("Spine", (sign * 0.23, 1.26, 0)), f"Forearm{side}": (f"Arm{side}", (sign * 0.25, 1.02, 0)),
                   f"Hand{side}": (f"Forearm{side}", (sign * 0.25, 0.77, 0)),
                   f"Leg{side}": ("Hips", (sign * 0.1, 0.76, 0)), f"Shin{side}": (f"Leg{side}", (sign * 0.1, 0.4, 0))}


def wave(phase, lag=0):
    return math.sin(2 * math.pi * (phase - lag))


def keyed(phase, *keys):
    """Eases between poses given as (phase, pose) pairs."""
    (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if phase <= pair[1][0])
    t = smoothstep(start, end, phase)
    pose = {bone: tuple(a + (b - a) * t for a, b in zip(before.get(bone, (0, 0, 0)), after.get(bone, (0, 0, 0))))
            for bone in {*before, *after} - {"lift"}}
    return pose | {"lift": before.get("lift", 0) * (1 - t) + after.get("lift", 0) * t}


def skirt_weights(point):
    legs = 0.85 * smoothstep(0.85, 0.3, point[1])
    right = smoothstep(-0.14, 0.14, point[0])
    return [("Hips", 1 - legs), ("LegL", legs * (1 - right)), ("LegR", legs * right)]


def hero_mesh(robe, sash):
    mesh = Mesh()

    def part(triangles, colour, bone, at=(0, 0, 0), **placing):
        mesh.solid(triangles, colour, at, smooth=True, bone=bone, **placing)

    part(lathe([(0.33, 0.26), (0.32, 0.28), (0.27, 0.55), (0.18, 0.9)], 12), robe, skirt_weights, scale=(1, 1, 0.85))
    part(lathe([(0.345, 0.24), (0.34, 0.26), (0.325, 0.33)], 12), sash, skirt_weights, scale=(1, 1, 0.85))
    part(lathe([(0.17, 0.88), (0.2, 1.1), (0.21, 1.26), (0.08, 1.36)], 12), robe, "Spine", scale=(1, 1, 0.78))
    part(lathe([(0.19, 0.84), (0.2, 0.86), (0.2, 0.98), (0.19, 1)], 12), sash, "Spine", scale=(1, 1, 0.82))
    part(ball(0.045, 6), "gold", "Spine", (0, 0.92, 0.165))
    part(ball(0.215, 14), "skin", "Head", (0, 1.54, 0.01))
    part(ball(0.228, 14), "hair", "Head", (0, 1.585, -0.04))
    part(ball(0.085, 8), "hair", "Head", (0, 1.85, -0.09))
    part(lathe([(0.07, 0), (0.07, 0.04)], 8), "gold", "Head", (0, 1.78, -0.08))
    part(lathe([(0.01, -0.62), (0.075, -0.3), (0.06, 0)], 8), "hair", "Hair", (0, 1.72, -0.23), turn=(6, 0, 0))
    for side, sign in SIDES:
        part(ball(0.026, 6), "hair", "Head", (sign * 0.078, 1.53, 0.205), scale=(0.9, 1.4, 0.5))
        part(box(0.05, 0.34, 0.02), sash, "Spine", (sign * -0.02, 1, 0.158), turn=(-3, 0, sign * -22))
        part(lathe([(0.09, 0.98), (0.08, 1.24), (0.04, 1.32)], 8), robe, f"Arm{side}", (sign * 0.24, 0, 0))
        part(lathe([(0.125, 0.83), (0.085, 1.04)], 8), robe, f"Forearm{side}", (sign * 0.25, 0, 0))
        part(lathe([(0.132, 0.8), (0.125, 0.85)], 8), sash, f"Forearm{side}", (sign * 0.25, 0, 0))
        part(ball(0.055, 8), "skin", f"Hand{side}", (sign * 0.25, 0.76, 0))
        part(lathe([(0.06, 0.04), (0.07, 0.44)], 8), "hair", f"Shin{side}", (sign * 0.1, 0, 0))
        part(ball(0.07, 8), "hair", f"Shin{side}", (sign * 0.1, 0.05, 0.04), scale=(1, 0.75, 1.7))
    sword = {"at": (0.25, 0.76, 0), "turn": (100, 0, 0), "bone": "HandR"}
    mesh.solid(lathe([(0.045, 0.1), (0.04, 0.85), (0, 0.98)], 4), "steel", scale=(0.4, 1, 1), **sword)
    mesh.solid(lathe([(0.03, -0.14), (0.022, -0.1), (0.022, 0.07), (0.1, 0.08), (0.08, 0.12)], 6), "gold", scale=(0.6, 1, 1), **sword)
    return mesh


STANCE = {"ArmL": (4, 0, -10), "ArmR": (8, 0, 12), "ForearmL": (-14, 0, 0), "ForearmR": (-12, 0, 0), "HandR": (22, 0, 0)}


def idle(phase):
    return STANCE | {"lift": 0.008 * wave(phase), "Spine": (1.5 * wave(phase, 0.1), 0, 0), "Hair": (4, 0, 4 * wave(phase, 0.3))}


def run(phase):
    pose = {"lift": 0.05 * abs(wave(phase)) - 0.02, "Spine": (12, 9 * wave(phase), 0), "Head": (-8, -6 * wave(phase), 0),
            "Hair": (38 + 8 * wave(2 * phase), 0, 10 * wave(phase))}
    for side, sign in SIDES:
        pose |= {f"Leg{side}": (sign * 40 * wave(phase), 0, 0), f"Shin{side}": (30 + sign * 30 * wave(phase, 0.2), 0, 0),
                 f"Arm{side}": (10 - sign * 36 * wave(phase), 0, sign * 14), f"Forearm{side}": (-40, 0, 0)}
    return pose | {"HandR": (70, 0, 0)}


def attack(phase):
    raised = {"Spine": (-8, 40, 0), "ArmR": (-150, 20, 25), "ForearmR": (-30, 0, 0), "ArmL": (-40, 0, -25), "LegL": (-12, 0, 0)}
    struck = {"Spine": (18, -38, 0), "Head": (-12, 28, 0), "ArmR": (-70, 10, 0), "HandR": (62, 0, 0), "ArmL": (45, 0, -30),
              "LegR": (-35, 0, 0), "ShinR": (30, 0, 0), "LegL": (25, 0, 0), "Hair": (30, 0, -25), "lift": -0.08}
    return keyed(phase, (0, STANCE), (0.3, raised), (0.45, struck), (0.7, struck), (1, STANCE))


def glide(phase):
    return {"Spine": (10, 0, 0), "ArmL": (20, 0, -70 + 4 * wave(phase)), "ArmR": (20, 0, 70 - 4 * wave(phase)), "HandR": (60, 0, 0),
            "LegL": (-55, 0, 0), "ShinL": (95, 0, 0), "LegR": (14, 0, 0), "Hair": (60 + 10 * wave(phase), 0, 0)}


def ride(phase):
    return idle(phase) | {"Hips": (0, 25, 0), "Head": (0, -22, 0), "ArmL": (35, 0, -8), "ForearmL": (-20, 60, 70),
                          "LegL": (-10, 0, -4), "LegR": (10, 0, 4), "Hair": (35 + 8 * wave(2 * phase), 0, 0)}


def hero(robe="robe", sash="sash"):
    model = Model("Body", hero_mesh(robe, sash), skeleton=HERO_BONES)
    for pose, seconds in ((idle, 2.5), (run, 0.625), (attack, 0.75), (glide, 1), (ride, 2)):
        model.clip(pose.__name__, seconds, pose)
    return model


def wisp():
    bones = {"Core": (None, (0, 0.75, 0)), "Tail": ("Core", (0, 0.7, -0.3))}
    bones |= {f"Ear{side}": ("Core", (sign * 0.22, 1.05, 0)) for side, sign in SIDES}
    mesh = Mesh().solid(ball(0.42, 14), "spirit", (0, 0.75, 0), scale=(1.05, 0.95, 1), smooth=True, bone="Core")
    mesh.solid(lathe([(0.2, 0), (0.22, 0.25), (0.1, 0.55), (0, 0.8)], 8), "spirit", (0, 0.62, -0.2), (-65, 0, 0), smooth=True, bone="Tail")
    for side, sign in SIDES:
        mesh.solid(lathe([(0.15, 0), (0.11, 0.18), (0, 0.42)], 6), "spirit", (sign * 0.22, 1, 0), (0, 0, sign * -22), smooth=True, bone=f"Ear{side}")
        mesh.solid(ball(0.085, 8), "flame", (sign * 0.16, 0.82, 0.365), (0, sign * 22, sign * 20), (1.15, 0.7, 0.4), True, "Core")
        mesh.solid(ball(0.1, 6), "spirit", (sign * 0.3, 0.46, 0.24), smooth=True, bone="Core")

    def hover(phase):
        return {"lift": 0.09 * wave(phase), "Core": (0, 0, 5 * wave(phase, 0.25)), "Tail": (0, 25 * wave(phase, 0.1), 0),
                "EarL": (0, 0, 9 * wave(phase, 0.2)), "EarR": (0, 0, -9 * wave(phase, 0.2))}

    def hurt(phase):
        return keyed(phase, (0, {}), (0.25, {"Core": (-35, 0, 0), "Tail": (30, 0, 0), "lift": 0.15}), (1, {}))

    return Model("Body", mesh, skeleton=bones).clip("idle", 1.75, hover).clip("hurt", 0.5, hurt)


def cloud():
    mesh = Mesh()
    for x, z, radius in ((0, 0, 0.55), (0.42, 0.2, 0.36), (-0.42, 0.15, 0.38), (0, 0.55, 0.36), (0.25, -0.45, 0.36),
                         (-0.22, -0.55, 0.33), (0.05, -0.95, 0.24), (0.15, -1.25, 0.14)):
        mesh.solid(ball(radius, 10), "cloud", (x, 0.45, z), scale=(1, 0.55, 1), smooth=True)
    return Model("Cloud", mesh)
