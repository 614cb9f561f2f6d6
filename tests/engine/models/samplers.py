"""Writes samplers.glb as an exporter would: one picture in the binary chunk, and rows of unlit quads whose textures
share it under different samplers.

The picture is 2 x 2: red and green on top, blue and white below. Each row spans x from -3 to 3 and y one unit; row 0
is at the top, from y = 3 to 4. Rows 0 to 5 run one texture coordinate from -1 to 2 across, which is six cells of one
texel each; the other coordinate stays at -0.25, which the other axis's mode moves into the picture. Rows 6 and 7 each
hold two quads side by side that differ only in a filter.

usage: samplers.py OUTPUT_FOLDER
"""
import json
import os
import struct
import sys
import zlib

NEAREST, LINEAR, LINEAR_MIPMAP_LINEAR = 9728, 9729, 9987
REPEAT, CLAMP, MIRROR = 10497, 33071, 33648


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


class Exporter:
    def __init__(self):
        self.data = bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "samplers.py"}, "scene": 0, "scenes": [{"nodes": []}],
                         "nodes": [], "meshes": [], "materials": [], "textures": [], "samplers": [], "images": [],
                         "accessors": [], "bufferViews": [], "extensionsUsed": ["KHR_materials_unlit"]}

    def view(self, data):
        self.data += bytes(-len(self.data) % 4)
        self.document["bufferViews"].append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)})
        self.data += data
        return len(self.document["bufferViews"]) - 1

    def accessor(self, rows, code, kind, bounded=False):
        entry = {"bufferView": self.view(b"".join(struct.pack(f"<{len(r)}{code}", *r) for r in rows)),
                 "componentType": {"f": 5126, "H": 5123}[code], "count": len(rows), "type": kind}
        if bounded:
            entry.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
        self.document["accessors"].append(entry)
        return len(self.document["accessors"]) - 1

    def add(self, name, items):
        self.document[name].append(items)
        return len(self.document[name]) - 1

    def quad(self, name, left, right, bottom, uv_left, uv_right, sampler):
        """A quad facing +z whose texture coordinates at its left and right edges are given; they do not vary up."""
        positions = [(left, bottom, 0), (right, bottom, 0), (right, bottom + 1, 0), (left, bottom + 1, 0)]
        uvs = [uv_left, uv_right, uv_right, uv_left]
        texture = self.add("textures", {"source": 0, "sampler": self.add("samplers", sampler)})
        material = self.add("materials", {"name": name, "extensions": {"KHR_materials_unlit": {}},
                                          "pbrMetallicRoughness": {"baseColorTexture": {"index": texture},
                                                                   "metallicFactor": 0}})
        primitive = {"attributes": {"POSITION": self.accessor(positions, "f", "VEC3", True),
                                    "TEXCOORD_0": self.accessor(uvs, "f", "VEC2")},
                     "indices": self.accessor([(0,), (1,), (2,), (0,), (2,), (3,)], "H", "SCALAR"),
                     "material": material}
        mesh = self.add("meshes", {"name": name, "primitives": [primitive]})
        self.document["scenes"][0]["nodes"].append(self.add("nodes", {"name": name, "mesh": mesh}))

    def glb(self):
        text = json.dumps({**self.document, "buffers": [{"byteLength": len(self.data)}]}).encode()
        text += b" " * (-len(text) % 4)
        self.data += bytes(-len(self.data) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def main(folder):
    out = Exporter()
    picture = png([[(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (255, 255, 255)]])
    out.add("images", {"name": "Checker", "mimeType": "image/png", "bufferView": out.view(picture)})

    # The other axis wraps so that -0.25 lands in the top row (S rows) or the left column (T rows) of the picture.
    for row, (name, mode) in enumerate([("clamp", CLAMP), ("repeat", REPEAT), ("mirror", MIRROR)]):
        sharp = {"magFilter": NEAREST, "minFilter": LINEAR_MIPMAP_LINEAR}
        out.quad(f"{name} s", -3, 3, 3 - row, (-1, -0.25), (2, -0.25), {**sharp, "wrapS": mode, "wrapT": CLAMP})
        out.quad(f"{name} t", -3, 3, 0 - row, (-0.25, -1), (-0.25, 2), {**sharp, "wrapS": MIRROR, "wrapT": mode})

    # Magnified: the left quad keeps its pixels, the right one blends them. Six screen units show the top row.
    edges = {"wrapS": CLAMP, "wrapT": CLAMP}
    out.quad("magnify nearest", -3, 0, -3, (0, 0.25), (1, 0.25), {**edges, "magFilter": NEAREST})
    out.quad("magnify linear", 0, 3, -3, (0, 0.25), (1, 0.25), {**edges, "magFilter": LINEAR})
    # Minified: 64 repeats in three units; without mipmaps each pixel is one texel, with them the average of all four.
    out.quad("minify nearest", -3, 0, -4, (0, 0.25), (64, 0.25), {"minFilter": NEAREST})
    out.quad("minify trilinear", 0, 3, -4, (0, 0.25), (64, 0.25), {"minFilter": LINEAR_MIPMAP_LINEAR})

    with open(os.path.join(folder, "samplers.glb"), "wb") as file:
        file.write(out.glb())


if __name__ == "__main__":
    main(sys.argv[1])
