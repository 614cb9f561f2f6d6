#!/usr/bin/env python3
"""Makes the sample's models, pictures and sounds.  usage: make_art.py FOLDER"""
import json
import sys
from pathlib import Path

import courtyard
import figures
import interface
import movie
import pictures
import scenery
import sounds
from gltf import Model


def files():
    """Each file's path in the game's source folder, with its bytes or its JSON."""
    for bundle in ("world", "actors"):
        yield f"{bundle}/palette.png", pictures.palette()
        yield f"{bundle}/palette.png.import", {"mipmaps": False, "wrap": "Clamp"}

    for name, make in (scenery.MODELS | {"cliff": courtyard.cliff, "water": courtyard.water}).items():
        yield f"world/{name}.glb", Model(name, make()).bytes()
    yield "world/ground.glb", Model("ground", courtyard.ground(), "ground.png").bytes()
    yield "world/ground.png", courtyard.ground_picture()
    yield "world/paving.glb", Model("paving", courtyard.paving(), "paving.png").bytes()
    yield "world/paving.png", pictures.paving()
    yield "world/walk_grid.txt", courtyard.walk_grid()
    # The instanced grass takes its lightmap from the scene; a white one leaves the live light as it is.
    yield "world/lightmap.png", pictures.png(4, 4, lambda x, y: (1, 1, 1, 1))
    for group in (courtyard.props, courtyard.peaks, courtyard.grass):
        yield f"world/{group.__name__}.prefab", group()

    yield "actors/hero.glb", figures.hero().bytes()
    yield "actors/hero_festive.glb", figures.hero("lacquer", "gold").bytes()
    yield "actors/wisp.glb", figures.wisp().bytes()
    yield "actors/cloud.glb", figures.cloud().bytes()
    yield "actors/mottle.png", pictures.mottle()
    yield "actors/glow.png", interface.glow()
    yield "actors/footprint.png", interface.sprite(interface.SHAPES["footprint"])

    for name, layers in interface.FRAMES.items():
        yield f"ui/{name}.png", interface.sprite(layers)
        yield f"ui/{name}.png.import", {"border": [14] * 4}
    for name in ("disc", "ring", "tick", "lock"):
        yield f"ui/{name}.png", interface.sprite(interface.SHAPES[name], 192)
    yield "ui/emoji.png", interface.emoji_atlas()
    yield "ui/emoji.png.import", {"mipmaps": False, "wrap": "Clamp"}
    yield "ui/emoji.txt", interface.emoji_table()
    yield "ui/peaks.avi", movie.avi()
    for name, layers in interface.ICONS.items():
        yield f"icons/{name}.png", interface.sprite(layers, 96)

    # The loading screen is shown before any bundle is loaded, so its pictures lie among the resources.
    yield "resources/loading/backdrop.png", interface.backdrop()
    yield "resources/loading/bar.png", interface.sprite(interface.FRAMES["plate"])
    yield "resources/loading/bar.png.import", {"border": [14] * 4}

    for name, make in sounds.SOUNDS.items():
        yield f"sounds/{name}.wav", sounds.wav(make())


def main(folder):
    for name, content in files():
        path = Path(folder, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(json.dumps(content).encode() if isinstance(content, dict) else content)


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) == 2 else sys.exit(__doc__)
