#!/usr/bin/env python3
"""Runs the code blocks of one document as a reader would, in a scratch folder, and fails on the first that does not
do what the document says.

usage: run_document.py BIN_DIR DOCUMENT [--keep DIR]

A block is run by its kind:

- A command block (`sh`, or no language, whose lines start with `build/bin/halcyra`, `openssl` or `python3`) runs
  line by line in bash, from the scratch folder, where `build/bin` leads to the programs under test (and `build/sample`
  to the packed sample). A client that is started without `--headless` would open a window, so it gets `--headless
  --frames 30`. A line that ends in `&` is a server: it is started in the background, waited for until its port
  answers (or, when the line names no port, until it prints the arguments that lead to it), and stopped at the end.
- A Lua block runs in the client, headless, as a script of a scratch game, `game`, whose bundle `doc` holds the
  document's assets: all of a document's blocks in one run, in order, and then its assets (those before a block
  marked `spawned`, before that block). A template is instantiated under its own name, as a scene would hold it.
- A JSON block (`json`, `jsonc`) is an asset of that game: a template, a material or an asset of a class, loaded there
  as the client loads it, and a template is also instantiated. A block that holds several JSON values, one after the
  other or separated by commas, is one asset for each; but components separated by commas are items of one list, as
  a template's `components` holds them, and go on one object. A first line `// PATH` or `-- PATH` (a Lua block) names
  the file instead, and the block is written there, below the scratch folder; with a kind (below) it is written at
  PATH in the bundle `doc` and loaded from there.

The bundle `doc` also holds the shelf: the files of tests/docs/shelf/ and those that tests/docs/shelf.py makes (models
with clips, sounds, pictures), which the documents' examples name (`hero.glb#Run`, `step1.wav`, `button.png`), and
the templates that the given preludes make their objects of. Its settings, unless a block writes them, are
tests/docs/game.json, which names the layers that the examples use.

A client run must give status 0 and write nothing on standard error.

An HTML comment before a block, `<!-- doc-test: ... -->`, says how a fragment is completed, with directives separated
by semicolons:

    skip: WHY               the block cannot run; say why
    file PATH               write the block to PATH
    merge PATH              the block is members of a JSON object: they are set in the JSON file PATH
    key                     a 64-digit hexadecimal text in the block is replaced by the last one a command printed
    copy NAME to PATH       first copy the fixture tests/docs/files/NAME to PATH
    prints TEXT             what the block runs must print TEXT on standard output
    component, template, material, asset    the kind of a JSON block, where its fields do not show it: a block
                            with a "type" and no "name" is taken for a component, loaded as a template's only one
    given NAME              a Lua block first runs tests/docs/given/NAME.lua, in the same function
    continues               a Lua block goes on from the Lua block before it: the two run as one function
    spawned                 a Lua block runs once the JSON blocks before it are loaded and their templates
                            instantiated, as a scene of them would be (otherwise every asset is loaded at the end)
    wrap TEXT               a fragment of JSON takes the place of `...` in TEXT, or in tests/docs/wraps/TEXT
    port N                  the document's server listens on N; the test puts a free port in its place everywhere
    allows TEXT             a client that the block starts may write lines holding TEXT on standard error, as the
                            document says it does; any other line is still a fault
"""
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from json_text import without_comments as WithoutComments  # noqa: E402

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
MARKER = re.compile(r"<!--\s*doc-test:(.*?)-->", re.S)
FENCE = re.compile(r"^(\s*)```(\S*)\s*$")
COMMANDS = ("build/bin/halcyra", "openssl ", "python3 ", "cp ", "rm ")
CLIENT = re.compile(r"build/bin/halcyra(?=\s)")
HEX_KEY = re.compile(r"\b[0-9a-f]{64}\b")


class Block:
    def __init__(self, line, language, text, directives):
        self.line, self.language, self.text = line, language, text
        self.directives = directives  # (name, argument) pairs

    def has(self, name):
        return any(key == name for key, _ in self.directives)

    def get(self, name):
        return [value for key, value in self.directives if key == name]

    @property
    def label(self):
        """The path that the block's first line names, if it does."""
        match = re.match(r"^(?://|--)\s*(\S+\.\w+)\s*$", self.text.split("\n", 1)[0])
        return match.group(1) if match else None

    @property
    def kind(self):
        if self.has("skip"):
            return "skip"
        if self.language == "lua":
            return "lua"
        if self.language in ("json", "jsonc"):
            return "json"
        lines = [line for line in self.text.splitlines() if line.strip()]
        if self.language in ("sh", "") and lines and all(line.lstrip().startswith(COMMANDS) for line in lines):
            return "command"
        return "other"


def ParseDirectives(text):
    directives = []
    for part in text.split(";"):
        part = part.strip()
        if not part:
            continue
        name, _, argument = part.partition(" ")
        if name.endswith(":"):
            name, argument = name[:-1], argument
        directives.append((name, argument.strip()))
    return directives


def ReadBlocks(path):
    lines = path.read_text().split("\n")
    blocks, pending, index = [], [], 0
    while index < len(lines):
        line = lines[index]
        fence = FENCE.match(line)
        if fence:
            start, body = index, []
            index += 1
            while not FENCE.match(lines[index]) or lines[index].strip() != "```":
                body.append(lines[index][len(fence.group(1)):])
                index += 1
            blocks.append(Block(start + 1, fence.group(2), "\n".join(body) + "\n", pending))
            pending = []
        elif "<!--" in line and "doc-test:" in line:
            comment = line
            while "-->" not in comment:
                index += 1
                comment += "\n" + lines[index]
            pending = pending + ParseDirectives(MARKER.search(comment).group(1))
        index += 1
    return blocks


def LuaString(text):
    """A Lua long string that holds the text as it is."""
    level = 0
    while f"]{'=' * level}]" in text:
        level += 1
    return f"[{'=' * level}[\n{text}]{'=' * level}]"


def FreePort():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Failure(Exception):
    pass


def Values(text):
    """The JSON values of a block, which may hold several, one after the other or separated by commas: a list of runs,
    each the values that commas join."""
    plain, decoder, runs, index, joined = WithoutComments(text), json.JSONDecoder(), [], 0, False
    while True:
        while index < len(plain) and (plain[index].isspace() or plain[index] == ","):
            joined = joined or plain[index] == ","
            index += 1
        if index == len(plain):
            return runs
        try:
            _, end = decoder.raw_decode(plain, index)
        except json.JSONDecodeError as error:
            raise Failure(f"the block is not JSON: {error}") from None
        if not (joined and runs):
            runs.append([])
        runs[-1].append(plain[index:end] + "\n")
        index, joined = end, False


class Document:
    def __init__(self, bin_dir, path, scratch):
        self.path, self.scratch = path, scratch
        self.name = str(path.relative_to(ROOT))
        self.blocks = ReadBlocks(path)
        self.ports = {}
        for block in self.blocks:
            for port in block.get("port"):
                self.ports[port] = str(FreePort())
        (scratch / "build").mkdir(parents=True)
        os.symlink(bin_dir, scratch / "build" / "bin")
        if (bin_dir.parent / "sample").is_dir():
            os.symlink(bin_dir.parent / "sample", scratch / "build" / "sample")
        self.environment = dict(os.environ, XDG_DATA_HOME=str(scratch / "xdg"), LC_ALL="C.UTF-8")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.environment.pop(name, None)
        self.servers = []
        self.arguments = {}  # what a server printed, by key
        self.lastKey = None
        self.game = scratch / "game"  # a label "// game/ui/main/Lamp.prefab" puts a file into it
        self.assets = []  # (block, path in the bundle, class)
        self.scripts = []  # Lua blocks run in the scratch game: (block, code, what it prints, assets loaded before)

    def Where(self, block):
        return f"{self.name}:{block.line}"

    def WithPorts(self, text):
        for documented, free in self.ports.items():
            text = re.sub(rf"\b{documented}\b", free, text)
        return text

    def Run(self):
        counts = {}
        for block in self.blocks:
            kind = block.kind
            counts[kind] = counts.get(kind, 0) + 1
            try:
                for copy in block.get("copy"):
                    name, _, target = copy.partition(" to ")
                    destination = self.scratch / target.strip()
                    destination.parent.mkdir(parents=True, exist_ok=True)
                    shutil.copyfile(HERE / "files" / name.strip(), destination)
                if kind == "skip":
                    continue
                text = self.WithPorts(block.text)
                if block.has("key"):
                    if not self.lastKey:
                        raise Failure("no command printed a key before this block")
                    text = HEX_KEY.sub(self.lastKey, text)
                target = (block.get("file") or block.get("merge") or [block.label])[0]
                if kind == "json" and block.label and self.KindGiven(block):
                    self.AddAsset(block, text, block.label)
                elif block.has("merge"):
                    self.Merge(self.scratch / target, text)
                elif target and kind in ("lua", "json", "other"):
                    self.Write(self.scratch / target, text)
                elif kind == "command":
                    self.Command(block, text)
                elif kind == "lua" and block.has("continues"):
                    if not self.scripts:
                        raise Failure("there is no Lua block before this one")
                    first, before, prints, loaded = self.scripts[-1]
                    self.scripts[-1] = (first, before + "".join(self.Prelude(block)) + text,
                                        prints + block.get("prints"), loaded)
                elif kind == "lua":
                    loaded = len(self.assets) if block.has("spawned") else 0
                    self.scripts.append((block, "".join(self.Prelude(block)) + text, block.get("prints"), loaded))
                elif kind == "json":
                    self.AddAsset(block, text)
            except Failure as failure:
                raise Failure(f"{self.Where(block)}: {failure}") from None
        if self.scripts or self.assets:
            self.RunScratchGame()
        summary = ", ".join(f"{count} {kind}" for kind, count in sorted(counts.items()))
        print(f"{self.name}: every block did what it says ({summary})")

    @staticmethod
    def Write(path, text):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def Merge(self, path, text):
        try:
            members = json.loads(WithoutComments(text if text.lstrip().startswith("{") else "{" + text + "}"))
            settings = json.loads(WithoutComments(path.read_text())) if path.exists() else {}
        except (json.JSONDecodeError, OSError) as error:
            raise Failure(f"cannot merge into {path.name}: {error}") from None
        settings.update(members)
        path.write_text(json.dumps(settings, indent=2, ensure_ascii=False) + "\n")

    def Command(self, block, text):
        printed = ""
        for line in text.splitlines():
            line = line.strip()
            if not line:
                continue
            line = CLIENT.sub(lambda match: self.Headless(match, line), line)
            if line.endswith("&"):
                printed += self.StartServer(line[:-1])
                continue
            line = self.WithArguments(line)
            result = subprocess.run(["bash", "-o", "pipefail", "-c", line], cwd=self.scratch, env=self.environment,
                                    capture_output=True, text=True, timeout=120)
            printed += result.stdout
            keys = HEX_KEY.findall(result.stdout)
            if keys:
                self.lastKey = keys[-1]
            stderr = [said for said in result.stderr.splitlines()
                      if said.strip() and not any(allowed in said for allowed in block.get("allows"))]
            if result.returncode != 0 or (CLIENT.search(line) and stderr):
                raise Failure(f"`{line}` gave status {result.returncode}:\n{result.stdout}{result.stderr}")
        self.Expect(block, printed)

    @staticmethod
    def Headless(match, line):
        segment = line[match.end():].split("&&")[0].split("|")[0].split(";")[0].split("#")[0]
        return match.group(0) if "--headless" in segment else match.group(0) + " --headless --frames 30"

    @staticmethod
    def Expect(block, printed):
        for wanted in block.get("prints"):
            wanted = wanted.strip('"')
            if wanted not in printed:
                raise Failure(f"it should print {wanted!r}, but printed:\n{printed}")

    def StartServer(self, line):
        """Starts a server and waits until it answers on the port that its line names or, for a line that names none,
        until it prints its first line: the `key=value` words of that line take the place of the documented values
        of those keys in the commands that follow."""
        port = re.search(r"\b(\d{4,5})\b", line)
        server = subprocess.Popen(["bash", "-c", "exec " + line], cwd=self.scratch, env=self.environment,
                                  stdout=subprocess.DEVNULL if port else subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  start_new_session=True, text=True)
        self.servers.append(server)
        if not port:
            ready, _, _ = select.select([server.stdout], [], [], 20)
            said = server.stdout.readline() if ready else ""
            if not said.strip():
                raise Failure(f"`{line}` prints nothing")
            self.arguments.update(re.findall(r"(\w+)=(\S+)", said))
            return said
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", int(port.group(1))), timeout=1).close()
                return ""
            except OSError:
                if server.poll() is not None:
                    break
                time.sleep(0.05)
        raise Failure(f"`{line}` does not answer on its port")

    def WithArguments(self, line):
        for key, value in self.arguments.items():
            line = re.sub(rf"(?<=\s){key}=\S+", lambda _: f"{key}={value}", line)
        return line

    def Stop(self):
        for server in self.servers:
            os.killpg(server.pid, signal.SIGTERM)
            server.wait()

    # The scratch game: the document's JSON assets and Lua blocks.

    @staticmethod
    def KindGiven(block):
        return next((k for k in ("component", "template", "material", "asset") if block.has(k)), None)

    @staticmethod
    def Prelude(block):
        return [(HERE / "given" / f"{name}.lua").read_text() + "\n" for name in block.get("given")]

    def AddAsset(self, block, text, path=None):
        values = []
        for run in Values(text):
            # Components that commas join are one object's; anything else in the run stands alone.
            if len(run) > 1 and (self.KindGiven(block) or "component") == "component" and all(
                    self.KindOf(value) == "component" for value in run):
                values.append((",\n".join(run), "component"))
            else:
                values += [(value, None) for value in run]
        if path and len(values) > 1:
            raise Failure(f"{path} would hold {len(values)} JSON values")
        for value, known in values:
            for wrap in block.get("wrap"):
                shelf = HERE / "wraps" / wrap
                around = shelf.read_text() if shelf.is_file() else wrap
                if "..." not in around:
                    raise Failure(f"`wrap {wrap}` has no `...` for the block")
                value = around.replace("...", value, 1)
            number = len(self.assets)
            kind = self.KindGiven(block) or (None if block.has("wrap") else known) or self.KindOf(value)
            if kind == "component":
                value = '{"name": "Block", "components": [\n' + value + "]}\n"
                kind = "template"
            if path:
                self.Write(self.game / "doc" / path, value)
                name = str(Path(path).with_suffix(""))
            else:
                name = f"block{number}"
                extension = {"template": ".prefab", "material": ".material", "asset": ".asset"}[kind]
                self.Write(self.game / "doc" / (name + extension), value)
            self.assets.append((block, name, kind))

    @staticmethod
    def KindOf(text):
        try:
            value = json.loads(WithoutComments(text))
        except json.JSONDecodeError as error:
            raise Failure(f"the block is not JSON: {error}") from None
        if "shader" in value:
            return "material"
        if "type" in value and "name" not in value and "components" not in value:
            return "component"
        return "template"

    def StockShelf(self):
        """Puts the shelf into the bundle `doc`: the files as they are, and those that shelf.py makes."""
        bundle = self.game / "doc"
        shutil.copytree(HERE / "shelf", bundle, dirs_exist_ok=True)
        result = subprocess.run([sys.executable, str(HERE / "shelf.py"), str(bundle)], capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure(f"shelf.py failed:\n{result.stdout}{result.stderr}")

    def RunScratchGame(self):
        if not (self.game / "lua" / "lib" / "startup.lua").exists():
            self.Write(self.game / "lua" / "lib" / "startup.lua", "")
        if not (self.game / "game.json").exists():
            shutil.copyfile(HERE / "game.json", self.game / "game.json")
        self.StockShelf()
        driver = [(HERE / "driver.lua").read_text()]
        loads = [f"LoadAsset({self.Where(block)!r}, {name!r}, {kind!r})" for block, name, kind in self.assets]
        done = 0
        for block, chunk, prints, loaded in self.scripts:
            driver += loads[done:max(done, loaded)]
            done = max(done, loaded)
            wanted = ", ".join(LuaString(text.strip('"')) for text in prints)
            driver.append(f"RunBlock({self.Where(block)!r}, {LuaString(chunk)}, {{{wanted}}})")
        driver += loads[done:]
        driver.append("Finish()")
        self.Write(self.scratch / "driver.lua", "\n".join(driver) + "\n")
        packed = self.scratch / "build" / "game"
        for command in (["build/bin/halcyra-pack", str(self.game), str(packed)],
                        ["build/bin/halcyra", "--game", str(packed), "--headless", "--script", "driver.lua"]):
            result = subprocess.run(command, cwd=self.scratch, env=self.environment, capture_output=True, text=True,
                                    timeout=300)
            if result.returncode != 0 or (command[0].endswith("halcyra") and result.stderr.strip()):
                raise Failure(f"{self.name}: `{' '.join(command)}` gave status {result.returncode}:\n"
                              f"{result.stdout[-6000:]}{result.stderr[-6000:]}")


def main():
    arguments = sys.argv[1:]
    keep = None
    if "--keep" in arguments:
        at = arguments.index("--keep")
        keep = Path(arguments[at + 1]).resolve()
        del arguments[at:at + 2]
    if len(arguments) != 2:
        sys.exit(__doc__)
    bin_dir, path = Path(arguments[0]).resolve(), Path(arguments[1]).resolve()
    scratch = Path(tempfile.mkdtemp(prefix="doc-test-"))
    document = Document(bin_dir, path, scratch)
    try:
        document.Run()
    except Failure as failure:
        sys.exit(str(failure))
    finally:
        document.Stop()
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(scratch, keep, symlinks=True)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
