#!/usr/bin/env python3
"""Makes the binary files of the documents' shelf in a folder: small models with clips, sounds and pictures.

usage: shelf.py FOLDER

hero.glb       a skinned figure: the mesh "Body" on the bones "Hips" > "Spine", and the empty nodes "Hand",
               "Foot_L" and "HurtPoint"; clips "Idle", "Run" and "Strike" turn and move the bones
monk.glb       the same figure, with the clip "Glide"
step1.wav, step2.wav, click.wav    short tones, 16-bit mono
button.png, emoji.png, ground.png, noise.png, icon.png    small pictures
walk-grid.txt  a walk grid of 128 x 128 cells as GridFindWay reads it: all way, but a wall round the square from
               (30, 30) to (100, 100), open at (65, 30)
sky.prefab     the sample's own day and night, which the documents offer as a ready-made set-up
"""
import base64
import json
import lzma
import math
import shutil
import struct
import sys
import wave
import zlib
from pathlib import Path


def Glb(clips):
    data = bytearray()
    document = {"asset": {"version": "2.0", "generator": "tests/docs/shelf.py"}, "scene": 0, "bufferViews": [],
                "accessors": []}

    def Accessor(rows, code="f", kind=None, bounded=False):
        start = len(data)
        for row in rows:
            data.extend(struct.pack(f"<{len(row)}{code}", *row))
        document["bufferViews"].append({"buffer": 0, "byteOffset": start, "byteLength": len(data) - start})
        data.extend(bytes(-len(data) % 4))
        entry = {"bufferView": len(document["bufferViews"]) - 1, "count": len(rows),
                 "componentType": {"f": 5126, "H": 5123, "B": 5121}[code],
                 "type": kind or {1: "SCALAR", 16: "MAT4"}.get(len(rows[0]), f"VEC{len(rows[0])}")}
        if bounded:
            entry.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
        document["accessors"].append(entry)
        return len(document["accessors"]) - 1

    # A box a unit wide and two high, its lower half on the hips, its upper half on the spine.
    positions, normals, uvs, joints, weights, indices = [], [], [], [], [], []
    for axis in range(3):
        for side in (-1, 1):
            normal = [0, 0, 0]
            normal[axis] = side
            u, v = [(1, 2, 0), (2, 0, 1), (0, 1, 2)][axis][:2]
            base = len(positions)
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                point = [0.0, 0.0, 0.0]
                point[axis], point[u], point[v] = 0.5 * side, 0.5 * a * side, 0.5 * b
                point[1] = point[1] * 2 + 1
                positions.append(point)
                normals.append(normal)
                uvs.append(((a + 1) / 2, (b + 1) / 2))
                joints.append((0 if point[1] < 1 else 1, 0, 0, 0))
                weights.append((1.0, 0.0, 0.0, 0.0))
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    attributes = {"POSITION": Accessor(positions, bounded=True), "NORMAL": Accessor(normals),
                  "TEXCOORD_0": Accessor(uvs), "JOINTS_0": Accessor(joints, "B"), "WEIGHTS_0": Accessor(weights)}
    primitive = {"attributes": attributes, "indices": Accessor([(i,) for i in indices], "H"), "material": 0}
    document["meshes"] = [{"name": "Body", "primitives": [primitive]}]
    document["materials"] = [{"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.6, 0.4, 1]}}]
    document["nodes"] = [
        {"name": "Body", "mesh": 0, "skin": 0},
        {"name": "Hips", "translation": [0, 0.5, 0], "children": [2]},
        {"name": "Spine", "translation": [0, 1, 0], "children": [3]},
        {"name": "Hand", "translation": [0.6, 0.2, 0]},
        {"name": "Foot_L", "translation": [0.25, 0, 0]},
        {"name": "HurtPoint", "translation": [0, 1, 0]},
    ]
    document["scenes"] = [{"nodes": [0, 1, 4, 5]}]
    inverse = [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -0.5, 0, 1], [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1.5, 0, 1]]
    document["skins"] = [{"joints": [1, 2], "skeleton": 1, "inverseBindMatrices": Accessor(inverse, kind="MAT4")}]
    document["animations"] = []
    for index, name in enumerate(clips):
        times = Accessor([(0.0,), (0.5,), (1.0,)])
        turn = math.radians(20 * (index + 1)) / 2
        spin = Accessor([(0, 0, 0, 1), (0, math.sin(turn), 0, math.cos(turn)), (0, 0, 0, 1)])
        lift = Accessor([(0, 0.5, 0), (0, 0.5 + 0.1 * index, 0), (0, 0.5, 0)])
        document["animations"].append({"name": name, "samplers": [
            {"input": times, "output": spin}, {"input": times, "output": lift}], "channels": [
            {"sampler": 0, "target": {"node": 2, "path": "rotation"}},
            {"sampler": 1, "target": {"node": 1, "path": "translation"}}]})
    document["buffers"] = [{"byteLength": len(data)}]
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    return (struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(data)) +
            struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(data), 0x004E4942) + bytes(data))


def Png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def Chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            Chunk(b"IDAT", zlib.compress(rows)) + Chunk(b"IEND", b""))


def Wav(path, hertz, seconds=0.1, rate=22050):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        count = int(seconds * rate)
        out.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * hertz * i / rate) *
                                                        (1 - i / count))) for i in range(count)))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "hero.glb").write_bytes(Glb(["Idle", "Run", "Strike"]))
    (folder / "monk.glb").write_bytes(Glb(["Glide"]))
    for name, hertz in (("step1.wav", 220), ("step2.wav", 330), ("click.wav", 880)):
        Wav(folder / name, hertz)
    pictures = {
        "button.png": (16, 16, lambda x, y: (90, 120, 200, 255) if 1 <= x < 15 and 1 <= y < 15 else (20, 30, 60, 255)),
        "emoji.png": (32, 32, lambda x, y: (255, 210, 60, 255) if (x % 16 - 8) ** 2 + (y % 16 - 8) ** 2 < 49 else (0, 0, 0, 0)),
        "ground.png": (8, 8, lambda x, y: (100, 140, 80, 255) if (x + y) % 2 else (80, 110, 60, 255)),
        "noise.png": (8, 8, lambda x, y: ((x * 37 + y * 91) % 256,) * 3 + (255,)),
        "icon.png": (8, 8, lambda x, y: (200, 60, 60, 255)),
    }
    for name, (width, height, pixel) in pictures.items():
        (folder / name).write_bytes(Png(width, height, pixel))
    cells = bytearray(b"\1" * 128 * 128)
    for i in range(30, 101):
        for x, y in ((i, 30), (i, 100), (30, i), (100, i)):
            cells[y * 128 + x] = 0
    cells[30 * 128 + 65] = 1
    stream = lzma.compress(bytes(cells), format=lzma.FORMAT_ALONE)
    (folder / "walk-grid.txt").write_text(base64.b64encode(stream[:5] + stream[13:]).decode())
    sample = Path(__file__).resolve().parents[2] / "sample" / "game"
    shutil.copyfile(sample / "world" / "sky.prefab", folder / "sky.prefab")


if __name__ == "__main__":
    main()
