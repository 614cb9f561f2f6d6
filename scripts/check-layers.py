#!/usr/bin/env python3
"""Checks that no module includes one above it, and that heavy libraries stay out of shared headers."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.MULTILINE)

# Each library's headers, and the folders of src/ whose own headers may include them.
LIBRARIES = [
    ("JSON", r"nlohmann/json\.hpp|tiny_gltf\.h", ()),
    ("Asio", r"boost/(asio|beast)", ()),
    ("OpenGL", r"(epoxy|GL|GLES\d|EGL)/", ("engine/render/", "engine/gpu/")),
    ("physics", r"bullet/|Bullet\w+/|LinearMath/|btBullet", ("engine/physics/",)),
    ("Lua", r"(luajit[^/]*/)?(lua|lauxlib|lualib|luajit)\.h", ("lua/",)),
]


def read_modules():
    """The modules, lowest first."""
    return re.search(r"set\(HALCYRA_MODULES\s+([^)]+)\)", (ROOT / "CMakeLists.txt").read_text())[1].split()


def read_includes():
    """What each source below src/ includes, by its path from there."""
    source = ROOT / "src"
    files = (path for path in sorted(source.rglob("*")) if path.suffix in (".h", ".cpp"))
    return {path.relative_to(source).as_posix(): INCLUDE.findall(path.read_text()) for path in files}


def layer_faults(includes, modules):
    def rank(path):
        return next((index for index, module in enumerate(modules) if path.startswith(module + "/")), None)

    for file, names in includes.items():
        own = rank(file)
        if own is None:
            yield f"src/{file} is in no module"
            continue
        for name in names:
            if ".." in name.split("/"):
                yield f"src/{file} includes {name}: write the path from src/"
            elif (rank(name) or 0) > own:
                yield f"src/{file} includes {name}, but {modules[rank(name)]} lies above {modules[own]}"


def library_faults(includes):
    headers = {file: names for file, names in includes.items() if file.endswith(".h")}
    for library, pattern, owners in LIBRARIES:
        matches = re.compile(pattern).match
        # An owner's header that brings the library in is as heavy as the library itself.
        heavy = set()
        while more := {file for file, names in headers.items() if file not in heavy and file.startswith(owners)
                       and any(matches(name) or name in heavy for name in names)}:
            heavy |= more
        for file, names in headers.items():
            for name in names:
                if not file.startswith(owners) and (matches(name) or name in heavy):
                    yield f"src/{file} includes {name}: keep {library} headers in .cpp files"


def main():
    includes = read_includes()
    faults = [*layer_faults(includes, read_modules()), *library_faults(includes)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
