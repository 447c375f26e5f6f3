#!/usr/bin/env python3
"""Writes the model fixtures of the model tests beside this script (standard library only).

rig.glb: a strip two bones tall. Nodes: Armature (root) > Hip > Spine, and Armature > Body, which
holds the skinned mesh. Hip sits at the origin, Spine 1 m above it. The mesh has two primitives:
"Legs" (y 0..1, all on Hip, material "Skin", opaque) and "Chest" (y 1..2: the y=1 row half Hip,
half Spine; the y=2 row all Spine; material "Cloth", blended, texture cloth.png). Animation "Bend"
moves Hip from x 0 to 1 (STEP) and turns Spine from rest to 90 degrees about +z (LINEAR), over 1 s.

Refused files (.gltf, buffers inline as data URIs):
  truncated.glb            rig.glb cut inside its binary chunk
  accessor_out_of_range.gltf  a primitive's POSITION names accessor 42
  index_out_of_range.gltf  a triangle names vertex 7 of 4
  missing_texture.gltf     the material's image file is not there

Run it again after changing it: python3 tests/data/models/make_models.py
(--check: write nothing, exit 1 when a committed file differs from what this script makes).
"""
import base64
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, values, type_, component, count, minmax=None):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        self.data += struct.pack("<" + fmt * len(values), *values)
        self.views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset})
        acc = {"bufferView": len(self.views) - 1, "componentType": component, "count": count, "type": type_}
        if minmax:
            acc["min"], acc["max"] = minmax
        self.accessors.append(acc)
        return len(self.accessors) - 1


FLOAT, USHORT, UBYTE = 5126, 5123, 5121


def rig():
    b = Buffer()

    def vec3(points):
        flat = [c for p in points for c in p]
        lo = [min(p[i] for p in points) for i in range(3)]
        hi = [max(p[i] for p in points) for i in range(3)]
        return b.add("f", flat, "VEC3", FLOAT, len(points), (lo, hi))

    def prim(points, joints, weights, material):
        pos = vec3(points)
        j = b.add("B", [c for q in joints for c in q], "VEC4", UBYTE, len(joints))
        w = b.add("f", [c for q in weights for c in q], "VEC4", FLOAT, len(weights))
        uv = b.add("f", [c for p in points for c in (p[0] + 0.5, p[1] / 2)], "VEC2", FLOAT, len(points))
        idx = b.add("H", [0, 1, 2, 2, 1, 3], "SCALAR", USHORT, 6)
        return {"attributes": {"POSITION": pos, "JOINTS_0": j, "WEIGHTS_0": w, "TEXCOORD_0": uv},
                "indices": idx, "material": material}

    legs = prim([(-0.5, 0, 0), (0.5, 0, 0), (-0.5, 1, 0), (0.5, 1, 0)], [(0, 0, 0, 0)] * 4,
                [(1, 0, 0, 0)] * 4, 0)
    chest = prim([(-0.5, 1, 0), (0.5, 1, 0), (-0.5, 2, 0), (0.5, 2, 0)],
                 [(0, 1, 0, 0), (0, 1, 0, 0), (1, 0, 0, 0), (1, 0, 0, 0)],
                 [(0.5, 0.5, 0, 0), (0.5, 0.5, 0, 0), (1, 0, 0, 0), (1, 0, 0, 0)], 1)
    identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
    spine_inverse = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]  # column-major: translate(0,-1,0)
    ibm = b.add("f", identity + spine_inverse, "MAT4", FLOAT, 2)
    times = b.add("f", [0.0, 1.0], "SCALAR", FLOAT, 2, ([0.0], [1.0]))
    hip_moves = b.add("f", [0, 0, 0, 1, 0, 0], "VEC3", FLOAT, 2)
    s = math.sin(math.pi / 4)
    spine_turns = b.add("f", [0, 0, 0, 1, 0, 0, s, s], "VEC4", FLOAT, 2)

    gltf = {
        "asset": {"version": "2.0", "generator": "tests/data/models/make_models.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [
            {"name": "Armature", "children": [1, 3]},
            {"name": "Hip", "children": [2]},
            {"name": "Spine", "translation": [0, 1, 0]},
            {"name": "Body", "mesh": 0, "skin": 0},
        ],
        "meshes": [{"name": "Strip", "primitives": [legs, chest]}],
        "materials": [
            {"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.5, 0.4, 1]}},
            {"name": "Cloth", "alphaMode": "BLEND",
             "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0.5], "baseColorTexture": {"index": 0}}},
        ],
        "textures": [{"source": 0}],
        "images": [{"uri": "cloth.png"}],
        "skins": [{"name": "Rig", "joints": [1, 2], "inverseBindMatrices": ibm, "skeleton": 1}],
        "animations": [{
            "name": "Bend",
            "samplers": [{"input": times, "output": hip_moves, "interpolation": "STEP"},
                         {"input": times, "output": spine_turns, "interpolation": "LINEAR"}],
            "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                         {"sampler": 1, "target": {"node": 2, "path": "rotation"}}],
        }],
        "accessors": b.accessors,
        "bufferViews": b.views,
        "buffers": [{"byteLength": len(b.data)}],
    }
    return gltf, bytes(b.data)


def glb(gltf, data):
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    data += b"\0" * (-len(data) % 4)
    body = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def inline(gltf, data):
    g = json.loads(json.dumps(gltf))
    g["buffers"] = [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}]
    return g


def png(width, height, rgba):
    rows = b"".join(b"\0" + bytes(rgba) * width for _ in range(height))

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


OUT = {}


def write(name, content):
    OUT[name] = content.encode() if isinstance(content, str) else content


def main():
    gltf, data = rig()
    whole = glb(gltf, data)
    write("rig.glb", whole)
    write("cloth.png", png(2, 2, (200, 40, 40, 128)))
    write("truncated.glb", whole[:len(whole) - 40])

    bad = inline(gltf, data)
    bad["meshes"][0]["primitives"][1]["attributes"]["POSITION"] = 42
    write("accessor_out_of_range.gltf", json.dumps(bad, indent=1))

    # The chest's index list is the last ushort list before the bind matrices: point one at vertex 7.
    chest_indices = gltf["accessors"][gltf["meshes"][0]["primitives"][1]["indices"]]
    offset = gltf["bufferViews"][chest_indices["bufferView"]]["byteOffset"]
    broken = bytearray(data)
    struct.pack_into("<H", broken, offset + 2, 7)
    write("index_out_of_range.gltf", json.dumps(inline(gltf, bytes(broken)), indent=1))

    bad = inline(gltf, data)
    bad["images"][0]["uri"] = "nothere.png"
    write("missing_texture.gltf", json.dumps(bad, indent=1))


if __name__ == "__main__":
    main()
    stale = []
    for name, content in OUT.items():
        path = os.path.join(HERE, name)
        if "--check" in sys.argv[1:]:
            if not os.path.exists(path) or open(path, "rb").read() != content:
                stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(content)
    if stale:
        print("stale model fixtures (rerun tests/data/models/make_models.py):", ", ".join(stale))
        sys.exit(1)
