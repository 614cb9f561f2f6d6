#!/usr/bin/python3
"""Holds the scripting reference and the templates' schema that `halcyra --write-lua-reference` writes to what an
editor needs of them: overloads apart, every parameter named, every described member with its sentence, and the
sample's templates, scenes, materials and data assets valid against the schema.

usage: reference_test.py CLIENT SAMPLE_GAME_FOLDER
"""

import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

import jsonschema

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
from json_text import without_comments  # noqa: E402

CLIENT, SAMPLE = sys.argv[1:3]
CONTENT_SUFFIXES = (".prefab", ".scene", ".material", ".asset")


def results_of_function_types(type_text):
    """The result lists of every `fun(...)` in a type, each cut where its enclosing group ends."""
    results = []
    for match in re.finditer(r"fun\(", type_text):
        depth, index = 1, match.end()
        while index < len(type_text) and depth:
            depth += {"(": 1, ")": -1}.get(type_text[index], 0)
            index += 1
        if not type_text.startswith(":", index):
            continue
        depth, end = 0, index + 1
        while end < len(type_text):
            char = type_text[end]
            if char in "(<[":
                depth += 1
            elif char in ")>]":
                if depth == 0:
                    break
                depth -= 1
            elif char == "," and depth == 0:
                break
            end += 1
        results.append(type_text[index + 1:end])
    return results


def top_level_parts(type_text):
    parts, depth, current = [], 0, ""
    for char in type_text:
        if char in "(<[":
            depth += 1
        elif char in ")>]":
            depth -= 1
        if char == "|" and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += char
    parts.append(current.strip())
    return parts


class Reference(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        run = subprocess.run([CLIENT, "--write-lua-reference", cls.folder.name], capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        cls.files = {path.name: path.read_text() for path in pathlib.Path(cls.folder.name).glob("*.lua")}
        cls.schema = json.loads((pathlib.Path(cls.folder.name) / "templates.schema.json").read_text())
        cls.lines = [line for text in cls.files.values() for line in text.splitlines()]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_overloads_are_apart_and_no_function_type_gives_a_function(self):
        joined = []
        for line in self.lines:
            if not line.startswith(("---@field", "---@return", "---@param", "---@overload")):
                continue
            for result in results_of_function_types(line):
                if any(part.startswith(("fun(", "(fun(")) for part in top_level_parts(result)[1:]):
                    joined.append(line)
        self.assertEqual(joined, [])
        engine_bundles = self.files["Assets.lua"]
        load_object = re.search(r"((?:---.*\n)+)function (?:Halcyra\.)?AssetManager\.LoadObject\(", engine_bundles)
        self.assertIsNotNone(load_object)
        self.assertIn("---@overload fun(", load_object.group(1))

    def test_every_parameter_has_its_name(self):
        unnamed = [line for line in self.lines if re.search(r"(?:---@param |[(,] ?)(?:p|arg)\d+\??[: ]", line)]
        self.assertEqual(unnamed[:20], [])
        self.assertIn("---@param path string", self.files["EngineObject.lua"])
        named = sum(1 for line in self.lines if line.startswith("---@param "))
        named += sum(len(re.findall(r"[(,] ?[A-Za-z_]\w*\??:", line)) for line in self.lines
                     if line.startswith(("---@overload", "---@field")))
        print(f"named parameters: {named}")
        self.assertGreater(named, 3000)

    def undescribed(self):
        """Functions, fields, enumeration values and classes of the module files that have no sentence."""
        missing, members, classes = [], 0, 0
        for name, text in self.files.items():
            if name == "Library.lua":
                continue
            lines = text.splitlines()
            for index, line in enumerate(lines):
                above = []
                back = index - 1
                while back >= 0 and lines[back].lstrip().startswith("---"):
                    above.insert(0, lines[back].strip())
                    back -= 1
                described = any(not entry.startswith("---@") and len(entry) > 3 for entry in above)
                if re.match(r"function [\w.]+[.:]\w+\(|[\w.]+\[\"\w+\"\] = function", line):
                    members += 1
                    if not described:
                        missing.append(f"{name}: {line}")
                elif re.match(r"---@field (?!\[integer\])", line):
                    members += 1
                    sentence = line.split(" # ", 1)[1] if " # " in line else ""
                    sentence = re.sub(r"(?: ?Of the class\.| ?Read-only\.| ?A constant(?:: .*)?\.$)", "", sentence)
                    if not sentence.strip():
                        missing.append(f"{name}: {line}")
                elif re.match(r"  [\w\[\]\"]+ = -?\d+,$", line):
                    members += 1
                    if not described:
                        missing.append(f"{name}: {line}")
                elif re.match(r"(?:do\n)?---@(?:class|enum) ", line) and "<" not in line:
                    classes += 1
        return missing, members, classes

    def test_every_described_member_has_its_sentence(self):
        missing, members, classes = self.undescribed()
        print(f"members: {members}, described: {members - len(missing)}, classes: {classes}")
        # A member without one needs a comment on its declaration in the header.
        self.assertEqual(missing[:40], [])
        self.assertIn("---Moves the object's whole tree to where scene loads do not reach it.\n",
                      self.files["EngineObject.lua"])

    def test_value_types_take_tables_and_constants_have_types(self):
        self.assertRegex(self.files["EngineObject.lua"],
                         r"---@param position Vell\.Vector3\|number\[\]\|table<string, number>\n")
        self.assertNotRegex("\n".join(self.lines), r"---@field \w+ any .*A constant")
        library = self.files["Library.lua"]
        self.assertIn('---@overload fun(name: "Halcyra.AssetManager"): Halcyra.AssetManager\n', library)
        self.assertIn('---@overload fun(name: "Vell.GameObject"): Vell.GameObject\n', library)

    def test_the_schema_knows_every_field_of_the_sample(self):
        definitions = self.schema["definitions"]
        by_name = {}
        for case in definitions["component"]["allOf"] + definitions["asset"]["allOf"]:
            for name in case["if"]["properties"]["type"]["enum"]:
                by_name[name] = case["then"]["$ref"].split("/")[-1]
        unknown, seen = [], 0

        def visit_object(node, where):
            nonlocal seen
            for component in node.get("components", []):
                kind = by_name.get(component.get("type"))
                if kind is None:
                    unknown.append(f"{where}: component {component.get('type')}")
                    continue
                for field in component:
                    seen += 1
                    if field not in definitions[kind]["properties"]:
                        unknown.append(f"{where}: {component['type']}.{field}")
            for child in node.get("children", []):
                visit_object(child, where)

        files = sorted(path for path in pathlib.Path(SAMPLE).rglob("*") if path.suffix in CONTENT_SUFFIXES)
        self.assertGreater(len(files), 40)
        validator = jsonschema.Draft7Validator(self.schema)
        invalid = []
        for path in files:
            content = json.loads(without_comments(path.read_text()))
            where = str(path.relative_to(SAMPLE))
            if path.suffix == ".scene":
                for root in content["objects"]:
                    visit_object(root, where)
            elif path.suffix == ".prefab":
                visit_object(content, where)
            elif "type" in content:
                kind = by_name.get(content["type"])
                if kind is None:
                    unknown.append(f"{where}: asset {content['type']}")
                else:
                    for field in content:
                        seen += 1
                        if field not in definitions[kind]["properties"]:
                            unknown.append(f"{where}: {content['type']}.{field}")
            for error in validator.iter_errors(content):
                invalid.append(f"{where}: {'/'.join(map(str, error.absolute_path))}: {error.message[:200]}")
        self.assertEqual(unknown, [])
        self.assertGreater(seen, 200)
        self.assertEqual(invalid[:10], [])
        print(f"schema classes: {sum(1 for d in definitions.values() if 'properties' in d and 'type' in d['properties'])}")

    def test_the_schema_catches_what_the_loader_refuses(self):
        validator = jsonschema.Draft7Validator(self.schema)
        cases = [
            ({"name": "Lamp", "components": [{"type": "Light", "rnage": 4}]}, "rnage"),
            ({"name": "Lamp", "components": [{"type": "NoSuchClass"}]}, "NoSuchClass"),
            ({"name": "Lamp", "position": [0, 1]}, "position"),
            ({"objects": [{"name": "A", "colour": 1}]}, "colour"),
            ({"name": "Lamp", "components": [{"type": "Light", "lightType": "Sideways"}]}, "lightType"),
        ]
        for content, culprit in cases:
            with self.subTest(culprit=culprit):
                errors = list(validator.iter_errors(content))
                self.assertTrue(errors, culprit)
        good = {"name": "Lamp", "position": 1, "components": [{"type": "Vell.Light", "range": 4}]}
        self.assertEqual([e.message for e in validator.iter_errors(good)], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
