"""Writes binary glTF. The format is right-handed, so x is mirrored on the way out."""
import json
import math
import struct

from shapes import sub

FRAME_RATE = 24


def mirrored(v):
    return (-v[0], v[1], v[2])


def rotation(degrees):
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a) / 2), math.cos(math.radians(a) / 2)) for a in degrees)
    x, y = cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz
    z, w = cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz
    return (x, -y, -z, w)


class Model:
    def __init__(self, name, mesh, texture="palette.png", skeleton=None):
        """`skeleton` maps each bone, parents first, to its parent and its position in the model."""
        self.data = bytearray()
        self.skeleton = skeleton or {}
        self.node_of = {bone: i + 1 for i, bone in enumerate(self.skeleton)}
        self.document = {
            "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1] if skeleton else [0]}],
            "nodes": [{"name": name, "mesh": 0}], "bufferViews": [], "accessors": [],
            "images": [{"uri": texture}], "textures": [{"source": 0}],
            "materials": [{"name": "Material", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0}}],
        }
        self.add_mesh(mesh)
        if skeleton:
            self.add_skin()

    def accessor(self, rows, code="f", bounded=False):
        start = len(self.data)
        for row in rows:
            self.data += struct.pack(f"<{len(row)}{code}", *row)
        self.document["bufferViews"].append({"buffer": 0, "byteOffset": start, "byteLength": len(self.data) - start})
        self.data += bytes(-len(self.data) % 4)
        entry = {"bufferView": len(self.document["accessors"]), "count": len(rows),
                 "componentType": {"f": 5126, "H": 5123, "B": 5121}[code],
                 "type": {1: "SCALAR", 16: "MAT4"}.get(len(rows[0]), f"VEC{len(rows[0])}")}
        if bounded:
            entry.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
        self.document["accessors"].append(entry)
        return entry["bufferView"]

    def add_mesh(self, mesh):
        positions, normals, uvs, bones = zip(*mesh.vertices)
        attributes = {"POSITION": self.accessor([mirrored(p) for p in positions], bounded=True),
                      "NORMAL": self.accessor([mirrored(n) for n in normals]),
                      "TEXCOORD_0": self.accessor([(u, 1 - v) for u, v in uvs])}
        if self.skeleton:
            padded = [[(self.node_of[name] - 1, weight) for name, weight in each] + [(0, 0)] * (4 - len(each)) for each in bones]
            attributes["JOINTS_0"] = self.accessor([[joint for joint, _ in each] for each in padded], "B")
            attributes["WEIGHTS_0"] = self.accessor([[weight for _, weight in each] for each in padded])
        indices = self.accessor([(i,) for i in reversed(mesh.indices)], "H")
        self.document["meshes"] = [{"name": "Mesh", "primitives": [{"attributes": attributes, "indices": indices, "material": 0}]}]

    def rest(self, bone):
        parent, position = self.skeleton[bone]
        return sub(position, self.skeleton[parent][1]) if parent else position

    def add_skin(self):
        nodes = self.document["nodes"]
        for bone, (parent, _) in self.skeleton.items():
            nodes.append({"name": bone, "translation": mirrored(self.rest(bone))})
            if parent:
                nodes[self.node_of[parent]].setdefault("children", []).append(self.node_of[bone])
        inverse = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for _, (x, y, z) in self.skeleton.values()]
        self.document["skins"] = [{"joints": list(self.node_of.values()), "inverseBindMatrices": self.accessor(inverse)}]
        nodes[0]["skin"] = 0

    def clip(self, name, seconds, pose):
        """`pose` maps a phase from 0 to 1 to each bone's Euler angles, and under "lift" the first bone's rise."""
        frames = round(seconds * FRAME_RATE)
        poses = [pose(i / frames) for i in range(frames + 1)]
        times = self.accessor([(seconds * i / frames,) for i in range(frames + 1)], bounded=True)
        root = next(iter(self.skeleton))
        x, y, z = mirrored(self.rest(root))
        tracks = [(root, "translation", [(x, y + p.get("lift", 0), z) for p in poses])]
        tracks += [(bone, "rotation", [rotation(p.get(bone, (0, 0, 0))) for p in poses]) for bone in self.skeleton]
        self.document.setdefault("animations", []).append({
            "name": name,
            "samplers": [{"input": times, "output": self.accessor(values)} for _, _, values in tracks],
            "channels": [{"sampler": i, "target": {"node": self.node_of[bone], "path": path}}
                         for i, (bone, path, _) in enumerate(tracks)]})
        return self

    def bytes(self):
        text = json.dumps({**self.document, "buffers": [{"byteLength": len(self.data)}]}).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
