#!/usr/bin/python3
"""Joins what declarations.py read from each source into one file that the reference writer reads.

usage: merge.py OUTPUT.json LIST

LIST names one declarations file a line. The output maps each class's dotted name ("Vell.UI.Text") to its comment,
its members (each name with its forms in the order of their description), its stored fields and, for an
enumeration, its values. Members that a template describes for any class are under "*".
"""

import json
import os
import sys


def dotted(name):
    return name.replace("::", ".")


def main():
    output, listing = sys.argv[1:3]
    with open(listing, encoding="utf-8") as file:
        inputs = sorted(line.strip() for line in file if line.strip())
    classes = {}

    def entry(name):
        return classes.setdefault(dotted(name), {"comment": "", "members": {}, "fields": {}, "values": {}})

    for path in inputs:
        with open(path, encoding="utf-8") as file:
            read = json.load(file)
        for name, found in read["classes"].items():
            if found["comment"] and not entry(name)["comment"]:
                entry(name)["comment"] = found["comment"]
                entry(name)["declared"] = found["declared"]
            elif not entry(name).get("declared"):
                entry(name)["declared"] = found["declared"]
        for name, found in read["enums"].items():
            target = entry(name)
            target["comment"] = target["comment"] or found["comment"]
            target["declared"] = found["declared"]
            for value, said in found["values"].items():
                target["values"][value] = said
        for member in read["members"]:
            parameters = member["parameters"][1:] if member.get("receiver") else member["parameters"]
            kinds = member.get("kinds", [])
            kinds = kinds[1:] if member.get("receiver") and kinds else kinds
            form = {"parameters": parameters, "kinds": kinds, "comment": member["comment"],
                    "declared": member["declared"],
                    "described": member.get("described", f"{read['source']}:{member['line']}")}
            owner = "*" if member["generic"] else member["class"]
            forms = entry(owner)["members"].setdefault(member["name"], [])
            # A template's description is read with every source that includes it.
            if member["generic"] and any(known["described"] == member.get("described") for known in forms):
                continue
            forms.append(form)
        for field in sorted(read["fields"], key=lambda field: field["declared"]):
            found = {key: field[key] for key in ("comment", "declared", "type", "default") if key in field}
            entry(field["class"])["fields"].setdefault(field["name"], found)
    temporary = output + ".new"
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump(classes, file, indent=1, sort_keys=True)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
