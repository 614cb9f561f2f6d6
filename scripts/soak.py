#!/usr/bin/env python3
"""The sample's endurance run, in two halves.

The soak plays the sample off screen for many frames (sample/soak.lua: fights, panels, dropped links, restarts) and
checks that resident memory, live objects, OpenGL objects, open files and threads stay level after the warm-up.
The kills publish an update of the sample on its server, kill the client at random moments while it takes the update
in, and check after each kill that the next start finishes the update and plays.

scripts/soak.sh builds what this needs and runs it; docs/performance.md tells of its figures.
"""
import argparse
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import time
from pathlib import Path

root = Path(__file__).resolve().parent.parent
build = root / "build"
client = build / "bin" / "halcyra"
packer = build / "bin" / "halcyra-pack"
work = build / "soak"

# The software renderer shares the machine: a small picture and few threads keep a frame cheap.
environment = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"))
environment.pop("DISPLAY", None)
environment.pop("WAYLAND_DISPLAY", None)
size = "320x180"

MEMORY_GROWTH = 0.05  # the share by which resident memory may grow after the warm-up
MEMORY_GAMES = 9  # the fewest games after the warm-up over which memory is judged
MEASURES = ["resident memory (MiB)", "live objects", "OpenGL objects", "open files", "threads"]


class Server:
    """The sample's server over an update folder, with the launch arguments that lead the client to it."""

    def __init__(self, folder):
        self.process = subprocess.Popen([build / "bin" / "halcyra-sample-server", folder], stdout=subprocess.PIPE,
                                        text=True)
        line = self.process.stdout.readline()
        if not line:
            raise SystemExit("The sample's server did not start.")
        self.arguments = line.split()
        self.address = next(word.split("=", 1)[1] for word in self.arguments if word.startswith("server="))

    def stop(self):
        self.process.terminate()
        self.process.wait()


def run_client(data, server, script=None, extra=(), frames=None, timeout=None, log=None):
    command = [client, "--game", build / "sample", "--headless", "--size", size, "--data", data]
    if script:
        command += ["--script", script]
    if frames:
        command += ["--frames", str(frames)]
    command += ["--", *server.arguments, *extra]
    with open(log or os.devnull, "w") as output:
        return subprocess.run(command, env=environment, stdout=output, stderr=subprocess.STDOUT, timeout=timeout)


def tail(path, lines=15):
    text = Path(path).read_text(errors="replace").splitlines()
    return "\n".join(text[-lines:])


# The soak.

def soak(frames, restarts):
    samples_file = work / "samples.txt"
    samples_file.unlink(missing_ok=True)
    Path(f"{samples_file}.types").unlink(missing_ok=True)
    data = work / "soak-data"
    shutil.rmtree(data, ignore_errors=True)
    server = Server(build / "sample" / "update")
    log = work / "soak.log"
    started = time.monotonic()
    try:
        result = run_client(data, server, root / "sample" / "soak.lua",
                            [f"soak={samples_file}", f"frames={frames}", f"restarts={restarts}"], log=log)
    finally:
        server.stop()
    seconds = time.monotonic() - started
    if result.returncode != 0:
        print(tail(log), file=sys.stderr)
        return [f"the soak's client ended with status {result.returncode} (its log: {log})"]

    rows = [[int(word) for word in line.split()] for line in samples_file.read_text().splitlines() if line]
    games = {row[1] for row in rows}
    print(f"\nSoak: {rows[-1][0] if rows else 0} frames, {len(games) - 1} restarts, {len(rows)} samples, "
          f"{seconds:.0f} s")
    if len(games) != restarts + 1:
        return [f"the soak played {len(games)} games, not {restarts + 1}"]

    # The first tenth of the games warms up (at least the first game). Memory is level when the median of the last
    # quarter of the later samples lies within its share of the median of the first quarter. The counts are exact,
    # so they are held to more: a game plays the same rounds as the one before it, and each round of the last quarter
    # of the games must come back down to what that round reached in the first quarter. One object left behind by
    # each restart fails that.
    # Memory takes some five games to settle, so a shorter run shows it without judging it.
    warm = max(1, restarts // 10)
    level_rows = [row for row in rows if row[1] >= warm]
    level_games = sorted({row[1] for row in level_rows})
    if len(level_games) < 2:
        return ["the soak played too few games after its warm-up to tell a level"]
    quarter = max(1, len(level_rows) // 4)
    game_quarter = max(1, len(level_games) // 4)
    first_games, last_games = set(level_games[:game_quarter]), set(level_games[-game_quarter:])

    failures = []
    print(f"{'measure':<24}{'warm-up start':>15}{'level':>12}{'end':>12}{'highest':>12}  verdict")
    for index, name in enumerate(MEASURES):
        column = 3 + index
        scale = 1 / 1048576 if index == 0 else 1
        if index == 0:
            level = statistics.median(row[column] * scale for row in level_rows[:quarter])
            end = statistics.median(row[column] * scale for row in level_rows[-quarter:])
            level_ok = end <= level * (1 + MEMORY_GROWTH) or len(level_games) < MEMORY_GAMES
            rule = f"end within {MEMORY_GROWTH:.0%} of the level"
        else:
            level, end = worst_round(level_rows, column, first_games, last_games)
            level_ok = end <= level
            rule = "each round of the last games back to that round of the first"
        highest = max(row[column] * scale for row in level_rows)
        verdict = "level" if level_ok else "GROWS"
        if index == 0 and len(level_games) < MEMORY_GAMES:
            verdict = "not judged: too few games"
        print(f"{name:<24}{rows[0][column] * scale:>15.1f}{level:>12.1f}{end:>12.1f}{highest:>12.1f}  {verdict}")
        if not level_ok:
            failures.append(f"{name} is not level after the warm-up ({rule}): {level:.1f} then {end:.1f}")
    if failures:
        failures += growing_types(Path(f"{samples_file}.types"), min(first_games), max(last_games))
    return failures


def worst_round(rows, column, first_games, last_games):
    """The level and the end of the round whose count grew most: the highest that the first games reached in it, and
    the lowest that the last games came down to."""
    level, end = {}, {}
    for _, game, round_, *measures in rows:
        value = measures[column - 3]
        if game in first_games:
            level[round_] = max(level.get(round_, value), value)
        if game in last_games:
            end[round_] = min(end.get(round_, value), value)
    rounds = [round_ for round_ in level if round_ in end]
    if not rounds:
        return max(level.values()), min(end.values())
    worst = max(rounds, key=lambda round_: end[round_] - level[round_])
    return level[worst], end[worst]


def growing_types(census, first, last):
    """What the last game holds more of than the first after their first rounds: by class, and by kind of OpenGL
    object."""
    counts = {}
    if census.exists():
        for line in census.read_text().splitlines():
            game, kind, count = line.split()
            counts.setdefault(int(game), {})[kind] = int(count)
    before, after = counts.get(first, {}), counts.get(last, {})
    grown = [f"{kind} {before.get(kind, 0)} -> {count}" for kind, count in sorted(after.items())
             if count > before.get(kind, 0)]
    return [f"from the first round of game {first} to that of game {last}, these grew: {', '.join(grown)}"] if grown else []


# The kills.

def make_update():
    """A new version of the sample: a changed file in three asset bundles, packed and served as an update."""
    source = work / "update-source"
    shutil.rmtree(source, ignore_errors=True)
    shutil.copytree(build / "sample-source", source)
    for bundle in ["actors", "ui", "world"]:
        first = sorted((source / bundle).glob("*.prefab"))[0]
        first.write_text(first.read_text() + "\n")  # the same JSON, other bytes, so another hash
    packed = work / "update-packed"
    subprocess.run([packer, source, packed], check=True, stdout=subprocess.DEVNULL)
    hashes = {}
    for line in (packed / "update" / "md5_list.txt").read_text().splitlines():
        name, digest = line.split()
        hashes[name] = digest
    return packed / "update", hashes


def check_start(data, server, expected, log):
    """A start from the cache in `data`: it must play to the login panel with the update's bundles in the cache."""
    expect = ";".join(f"{name}:{digest}" for name, digest in expected.items())
    try:
        result = run_client(data, server, root / "sample" / "soak-check.lua", [f"expect={expect}"], timeout=180,
                            log=log)
    except subprocess.TimeoutExpired:
        return "the start after it hung"
    if result.returncode != 0:
        return f"the start after it failed:\n{tail(log, 8)}"
    leftovers = [path.name for path in data.rglob("*.tmp")]
    if leftovers:
        return f"half-written files stayed in the cache: {', '.join(leftovers[:5])}"
    return None


def kills(count, seed):
    update, hashes = make_update()
    expected = {name: hashes[name] for name in ["actors", "ui", "world"]}
    old_server = Server(build / "sample" / "update")
    new_server = Server(update)
    failures = []
    try:
        # What the device holds before the update: the cache of a game played against the old version.
        baseline = work / "kill-baseline"
        shutil.rmtree(baseline, ignore_errors=True)
        problem = check_start(baseline, old_server, {}, work / "kill-baseline.log")
        if problem:
            return [f"the old version did not play: {problem}"]

        # How long an undisturbed start takes to fetch and apply the update and come to the login panel.
        data = work / "kill-data"
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(baseline, data)
        started = time.monotonic()
        problem = check_start(data, new_server, expected, work / "kill-measure.log")
        span = time.monotonic() - started
        if problem:
            return [f"an undisturbed update failed: {problem}"]

        generator = random.Random(seed)
        print(f"\nKills: {count} at random moments of an update that takes {span:.1f} s (seed {seed})")
        for kill in range(count):
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(baseline, data)
            delay = generator.uniform(0, span)
            command = [client, "--game", build / "sample", "--headless", "--size", size, "--data", data, "--",
                       *new_server.arguments]
            victim = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            victim.send_signal(signal.SIGKILL)
            victim.wait()
            problem = check_start(data, new_server, expected, work / "kill-check.log")
            if problem:
                failures.append(f"after the kill {kill + 1} at {delay:.2f} s, {problem}")
                shutil.copytree(data, work / f"kill-failed-{kill + 1}", dirs_exist_ok=True)
            if (kill + 1) % 10 == 0 or kill + 1 == count:
                print(f"  {kill + 1} kills, {len(failures)} starts failed")
    finally:
        old_server.stop()
        new_server.stop()
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=50000, help="frames of the soak, over all its games")
    parser.add_argument("--restarts", type=int, default=50, help="restarts of the soak")
    parser.add_argument("--kills", type=int, default=200, help="kills during an update; 0 leaves that half out")
    parser.add_argument("--seed", type=int, default=None, help="the random source of the kills' moments")
    arguments = parser.parse_args()
    work.mkdir(parents=True, exist_ok=True)

    failures = []
    if arguments.frames > 0:
        failures += soak(arguments.frames, arguments.restarts)
    if arguments.kills > 0:
        seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
        failures += kills(arguments.kills, seed)
    for failure in failures:
        print(f"soak: {failure}", file=sys.stderr)
    print("\nThe soak passed." if not failures else f"\nThe soak failed: {len(failures)} problems.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
