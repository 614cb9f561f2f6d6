#!/usr/bin/env python3
"""Runs clang-tidy on the sources changed since a revision, newest change first, for a bounded time."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def git(*arguments):
    return subprocess.run(["git", *arguments], cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()


def default_base():
    """Where this work left origin/main; on origin/main itself, twenty commits back."""
    history = git("rev-list", "--max-count=21", "HEAD")
    if git("branch", "--remotes", "--list", "origin/main"):
        fork = git("merge-base", "HEAD", "origin/main")[0]
        if fork != history[0]:
            return fork
    return history[-1]


def changed_sources(base):
    """The changed sources of the product. A changed header is read through the source beside it."""
    folders = ["--", "src", "tools"]
    names = git("diff", "--name-only", "HEAD", *folders)
    names += git("log", "--name-only", "--format=", f"{base}..HEAD", *folders)
    return list(dict.fromkeys(str((ROOT / name).with_suffix(".cpp")) for name in names))


def read_commands(build):
    """The compile commands by file, without the precompiled header, which only its own compiler can read."""
    commands = json.loads((build / "compile_commands.json").read_text())
    for entry in commands:
        entry["command"] = re.sub(r" -Winvalid-pch| -include \S+cmake_pch\.hxx| -Werror", "", entry["command"])
    return {entry["file"]: entry for entry in commands}


def tidy(source, database, deadline):
    """True when the source is clean, False when it is not, None when time ran out."""
    left = deadline - time.monotonic()
    if left <= 0:
        return None
    command = ["clang-tidy-19", "--quiet", "-p", database, "--extra-arg=-Wno-unknown-warning-option", source]
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=left)
    except subprocess.TimeoutExpired:
        return None
    if result.returncode != 0:
        print(result.stdout + result.stderr, flush=True)
    return result.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--base", help="the revision to compare with")
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="a configured build folder")
    parser.add_argument("--seconds", type=float, default=150, help="when to stop")
    options = parser.parse_args()

    commands = read_commands(options.build)
    sources = [source for source in changed_sources(options.base or default_base()) if source in commands]
    deadline = time.monotonic() + options.seconds
    with tempfile.TemporaryDirectory() as database, ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        Path(database, "compile_commands.json").write_text(json.dumps(list(commands.values())))
        results = list(pool.map(lambda source: tidy(source, database, deadline), sources))
    print(f"clang-tidy: {results.count(True)} clean, {results.count(False)} with findings, "
          f"{results.count(None)} not read for lack of time")
    return 1 if False in results else 0


if __name__ == "__main__":
    sys.exit(main())
