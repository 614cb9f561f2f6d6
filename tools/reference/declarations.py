#!/usr/bin/python3
"""Reads the class descriptions of one source file with libclang and writes what their headers declare about them.

usage: declarations.py SOURCE OUTPUT.json DEPFILE COMPILE_COMMANDS.json [PRECOMPILED.pch]
       declarations.py --precompile PRECOMPILED.pch COMPILE_COMMANDS.json

The flags are those that the compiler gets for the source. The precompiled standard, fmt and glm headers, made once
by the second form, make reading a source several times faster.

For every `TypeBuilder<T>` call in the source (`Method`, `Static`, `Property`, `Field`, ...) it follows the function or
data member to its declaration and writes the name that scripts or templates see, the C++ parameter names, the comment
of the declaration, and for a stored field its declared type and initialiser. For every `RegisterEnum` and
`RegisterFlags` it does the same for the constants. The classes that the descriptions name come with their comments.
A source without descriptions is not parsed. The depfile names the project's headers that the source includes, so
that only a change to one of them reads the source again.
"""

import ctypes
import json
import os
import re
import shlex
import sys

import clang.cindex as ci

K = ci.CursorKind


def overridden(cursor):
    """The methods of base classes that a method overrides."""
    pointer = ctypes.POINTER(ci.Cursor)()
    count = ctypes.c_uint(0)
    ci.conf.lib.clang_getOverriddenCursors(cursor, ctypes.byref(pointer), ctypes.byref(count))
    found = []
    for index in range(count.value):
        base = ci.Cursor.from_buffer_copy(bytes(memoryview(pointer[index])))
        base._tu = cursor._tu
        found.append(base)
    if count.value:
        ci.conf.lib.clang_disposeOverriddenCursors(pointer)
    return found
BUILDER_CALLS = {"Method", "Static", "Property", "StaticProperty", "ReadOnly", "Field", "PublicField", "Constant",
                 "Constructor"}
ENUM_CALLS = {"RegisterEnum", "RegisterFlags"}
MARKERS = re.compile(r"TypeBuilder<|RegisterEnum|RegisterFlags")


def comment_text(raw):
    """The text of a `///`, `///<` or `/** */` comment, its lines joined and its paragraphs kept apart."""
    if not raw:
        return ""
    lines = []
    for line in raw.splitlines():
        line = line.strip()
        line = re.sub(r"^(///<?|//!<?|/\*\*<?|/\*!<?|\*/|\*|//)", "", line).strip()
        line = re.sub(r"\*/$", "", line).strip()
        lines.append(line)
    paragraphs, current = [], []
    for line in lines:
        if line:
            current.append(line)
        elif current:
            paragraphs.append(" ".join(current))
            current = []
    if current:
        paragraphs.append(" ".join(current))
    return "\n".join(paragraphs)


def qualified(cursor):
    """`Vell::UI::Text` for a declaration, without anonymous or inline namespaces."""
    parts = []
    while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
        if cursor.spelling and not (cursor.kind == K.NAMESPACE and cursor.spelling.startswith("__")):
            parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


class Reader:
    def __init__(self, source, root):
        self.source = os.path.realpath(source)
        self.root = root
        self.lines = open(source, encoding="utf-8").read().splitlines()
        self.classes = {}
        self.members = []
        self.fields = []
        self.enums = {}
        self.texts = {}

    def where(self, cursor):
        location = cursor.location
        if not location.file:
            return ""
        return f"{os.path.relpath(os.path.realpath(location.file.name), self.root)}:{location.line}"

    def in_project(self, cursor):
        location = cursor.location
        return bool(location.file) and os.path.realpath(location.file.name).startswith(self.root + os.sep)

    def note_class(self, declaration, generic=False):
        if declaration is None or declaration.kind == K.NO_DECL_FOUND:
            return None
        declaration = declaration.canonical
        definition = declaration.get_definition() or declaration
        name = qualified(definition)
        if name and name not in self.classes and not generic:
            self.classes[name] = {"comment": comment_text(definition.raw_comment), "declared": self.where(definition)}
        return name

    def builder_class(self, call):
        """The T of the `TypeBuilder<T>` that the call is made on, and whether it is a template's parameter."""
        callee = next(call.get_children(), None)
        receiver = next(callee.get_children(), None) if callee is not None else None
        if receiver is None:
            return None, False
        kind = receiver.type.get_canonical()
        if kind.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
            kind = kind.get_pointee().get_canonical()
        if kind.get_declaration().spelling != "TypeBuilder" or kind.get_num_template_arguments() < 1:
            return None, False
        argument = kind.get_template_argument_type(0).get_canonical()
        declaration = argument.get_declaration()
        if declaration.kind == K.NO_DECL_FOUND:
            return argument.spelling, True
        return self.note_class(declaration), False

    def preceding_comment(self, place):
        """A `//` comment on the lines just above a description's line, for a member that a lambda makes."""
        path, line = (place.location.file.name, place.location.line) if hasattr(place, "location") else (
            self.source, place)
        if path not in self.texts:
            with open(path, encoding="utf-8") as file:
                self.texts[path] = file.read().splitlines()
        lines = self.texts[path]
        text = []
        index = line - 2
        while index >= 0 and lines[index].strip().startswith("//"):
            text.insert(0, lines[index].strip())
            index -= 1
        return comment_text("\n".join(text))

    @staticmethod
    def unwrapped(cursor):
        while cursor.kind in (K.UNEXPOSED_EXPR, K.UNARY_OPERATOR, K.PAREN_EXPR, K.CXX_FUNCTIONAL_CAST_EXPR,
                              K.CSTYLE_CAST_EXPR, K.CXX_STATIC_CAST_EXPR, K.CALL_EXPR):
            children = list(cursor.get_children())
            if cursor.kind == K.CALL_EXPR and cursor.referenced is not None and cursor.referenced.kind != K.CONSTRUCTOR:
                break
            if len(children) != 1:
                break
            cursor = children[0]
        return cursor

    def target(self, argument):
        """The declaration that an argument names: a member function, a function, a data member or a lambda."""
        argument = self.unwrapped(argument)
        if argument.kind == K.LAMBDA_EXPR:
            return argument
        if argument.kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.OVERLOADED_DECL_REF):
            referenced = argument.referenced
            if referenced is not None:
                return referenced
        for child in argument.walk_preorder():
            if child.kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR) and child.referenced is not None:
                if child.referenced.kind in (K.CXX_METHOD, K.FUNCTION_DECL, K.FIELD_DECL, K.VAR_DECL):
                    return child.referenced
            if child.kind == K.LAMBDA_EXPR:
                return child
        return None

    @staticmethod
    def fields_used(method):
        """The data members that an accessor's body names, when it names exactly one."""
        definition = method.get_definition()
        if definition is None:
            return None
        used = {child.referenced.canonical.hash: child.referenced for child in definition.walk_preorder()
                if child.kind == K.MEMBER_REF_EXPR and child.referenced is not None and
                child.referenced.kind == K.FIELD_DECL}
        return next(iter(used.values())) if len(used) == 1 else None

    def accessor_comment(self, declaration):
        """An accessor's comment from its data member's, or a data member's from a commented accessor's: the header
        says once what a property is, at the field or at its getter."""
        owner = declaration.semantic_parent
        if owner is None:
            return ""
        if declaration.kind == K.CXX_METHOD:
            field = self.fields_used(declaration)
            if field is None:
                return ""
            if field.raw_comment:
                return comment_text(field.raw_comment)
            declaration = field
        key = declaration.canonical.hash
        for method in owner.get_children():
            if method.kind == K.CXX_METHOD and method.raw_comment:
                field = self.fields_used(method)
                if field is not None and field.canonical.hash == key:
                    return comment_text(method.raw_comment)
        return ""

    def lambda_comment(self, lam):
        """The comment of the one project function that a lambda's body calls, when there is one."""
        called = []
        for child in lam.walk_preorder():
            if child.kind in (K.CALL_EXPR, K.MEMBER_REF_EXPR, K.DECL_REF_EXPR) and child.referenced is not None:
                referenced = child.referenced
                if referenced.kind in (K.CXX_METHOD, K.FUNCTION_DECL, K.FIELD_DECL) and self.in_project(referenced):
                    text = comment_text(referenced.raw_comment)
                    if text and all(qualified(referenced) != qualified(c) for c in called):
                        called.append(referenced)
        if len(called) == 1:
            return comment_text(called[0].raw_comment), called[0]
        return "", None

    @staticmethod
    def parameters(function):
        return [child.spelling for child in function.get_children() if child.kind == K.PARM_DECL]

    def describe_target(self, call_name, declaration, line):
        """Parameters, comment and place of the function or field behind one member."""
        entry = {"parameters": [], "comment": "", "declared": ""}
        if declaration is None:
            entry["comment"] = self.preceding_comment(line)
            return entry
        if declaration.kind == K.LAMBDA_EXPR:
            entry["parameters"] = self.parameters(declaration)
            entry["receiver"] = call_name in ("Method", "Property", "ReadOnly")
            text, called = self.lambda_comment(declaration)
            entry["comment"] = self.preceding_comment(line) or text
            entry["declared"] = self.where(called) if called is not None else self.where(declaration)
            return entry
        # A friend declaration may come first; the comment is on whichever declaration has one.
        found = declaration
        declaration = declaration.canonical
        for candidate in (found, declaration, declaration.get_definition()):
            if candidate is not None and candidate.raw_comment:
                declaration = candidate
                break
        entry["parameters"] = self.parameters(declaration)
        is_member = declaration.kind == K.CXX_METHOD and not declaration.is_static_method()
        entry["receiver"] = not is_member and declaration.kind != K.FIELD_DECL and call_name in (
            "Method", "Property", "ReadOnly")
        entry["comment"] = comment_text(declaration.raw_comment)
        if not entry["comment"]:
            definition = declaration.get_definition()
            if definition is not None:
                entry["comment"] = comment_text(definition.raw_comment)
        if not entry["comment"] and declaration.kind == K.CXX_METHOD:
            # An override says what its base's declaration says.
            # An interface of one method says at the interface what the method is for.
            pending = [declaration]
            while pending and not entry["comment"]:
                for base in overridden(pending.pop()):
                    text = comment_text(base.raw_comment)
                    interface = base.semantic_parent
                    methods = [c for c in interface.get_children() if c.kind == K.CXX_METHOD]
                    if not text and len(methods) == 1:
                        text = comment_text(interface.raw_comment)
                    entry["comment"] = entry["comment"] or text
                    pending.append(base)
        if not entry["comment"] and declaration.kind in (K.CXX_METHOD, K.FIELD_DECL):
            entry["comment"] = self.accessor_comment(declaration)
        entry["declared"] = self.where(declaration)
        entry["inProject"] = self.in_project(declaration)
        return entry

    def field(self, owner, name, declaration, line):
        entry = self.describe_target("Field", declaration, line)
        entry.update({"class": owner, "name": name, "line": line})
        if declaration is not None and declaration.kind == K.FIELD_DECL:
            initialiser = [child for child in declaration.get_children() if child.kind not in (
                K.TYPE_REF, K.TEMPLATE_REF, K.NAMESPACE_REF, K.ANNOTATE_ATTR)]
            if initialiser:
                tokens = [token.spelling for token in initialiser[-1].get_tokens()]
                entry["default"] = "".join(tokens[1:] if tokens[:1] == ["="] else tokens)
        self.fields.append(entry)

    def builder_call(self, call):
        name = call.spelling
        owner, generic = self.builder_class(call)
        if owner is None or (not generic and os.path.realpath(call.location.file.name) != self.source):
            return
        arguments = list(call.get_arguments())
        line = call.extent.start.line
        if name == "Constructor":
            self.constructor(call, owner, generic, line)
            return
        if not arguments:
            return
        literal = self.unwrapped(arguments[0])
        tokens = [token.spelling for token in literal.get_tokens()]
        if not tokens or not tokens[0].startswith('"'):
            return
        member = json.loads(tokens[0])
        line = literal.extent.start.line
        targets = [self.target(argument) for argument in arguments[1:3]]
        if name in ("Field", "PublicField"):
            self.fields.append(None)
            self.fields.pop()
            self.field(owner, member, targets[0] if targets else None, line)
            if name == "Field":
                return
        entry = self.describe_target(name, targets[0] if targets else None, line)
        if name in ("Property", "StaticProperty") and not entry["comment"] and len(targets) > 1 and targets[1]:
            entry["comment"] = self.describe_target(name, targets[1], line)["comment"]
        if name == "Constant":
            entry["parameters"] = []
            entry["comment"] = entry["comment"] or self.preceding_comment(line)
        entry.update({"class": owner, "generic": generic, "call": name, "name": member, "line": line,
                      "described": self.where(literal)})
        self.members.append(entry)

    def dependent_call(self, call):
        """A description written in a template for any class, `type.Method("Name", ...)` on a `TypeBuilder<T>`."""
        children = list(call.get_children())
        if not children or children[0].kind != K.MEMBER_REF_EXPR:
            return
        tokens = [token.spelling for token in children[0].get_tokens()]
        if len(tokens) < 2 or tokens[-1] not in BUILDER_CALLS - {"Constructor", "Field", "PublicField"}:
            return
        if tokens[-2] not in (".", "->") or not children[0].type.spelling.startswith(("<", "")):
            return
        arguments = children[1:]
        if not arguments or arguments[0].kind != K.STRING_LITERAL:
            return
        name = tokens[-1]
        if name == "Static" and arguments[0].spelling == '"New"':
            return  # `Constructor` itself, which the class's own description names.
        targets = [self.target(argument) for argument in arguments[1:3]]
        line = arguments[0].extent.start.line
        entry = self.describe_target(name, targets[0] if targets else None, arguments[0])
        entry.update({"class": "*", "generic": True, "call": name, "name": json.loads(arguments[0].spelling),
                      "line": line, "described": self.where(arguments[0])})
        self.members.append(entry)

    def constructor(self, call, owner, generic, line):
        """`Constructor<Args...>` calls the class's constructor with as many parameters."""
        count = self.template_arguments(call)
        entry = {"class": owner, "generic": generic, "call": "Constructor", "name": "New", "line": line,
                 "described": self.where(call),
                 "parameters": [], "comment": "", "declared": ""}
        if not generic:
            kind = None
            callee = next(call.get_children(), None)
            receiver = next(callee.get_children(), None) if callee is not None else None
            if receiver is not None:
                kind = receiver.type.get_canonical()
                if kind.kind == ci.TypeKind.LVALUEREFERENCE:
                    kind = kind.get_pointee().get_canonical()
                kind = kind.get_template_argument_type(0).get_canonical().get_declaration()
            definition = kind.get_definition() if kind is not None else None
            if definition is not None:
                constructors = [c for c in definition.get_children() if c.kind == K.CONSTRUCTOR and
                                len(self.parameters(c)) >= count and
                                sum(1 for a in c.get_arguments() if not self.has_default(a)) <= count]
                exact = [c for c in constructors if len(self.parameters(c)) == count] or constructors
                if exact:
                    entry["parameters"] = self.parameters(exact[0])[:max(count, 0)]
                    entry["comment"] = comment_text(exact[0].raw_comment)
                    entry["declared"] = self.where(exact[0])
                elif count > 0:
                    fields = [c.spelling for c in definition.get_children() if c.kind == K.FIELD_DECL]
                    entry["parameters"] = fields[:count]
        entry["count"] = count
        self.members.append(entry)

    @staticmethod
    def template_arguments(call):
        """How many types `Constructor<...>` names, counted from its tokens."""
        tokens = [token.spelling for token in call.get_tokens()]
        start = tokens.index("Constructor") + 1 if "Constructor" in tokens else len(tokens)
        if start >= len(tokens) or tokens[start] != "<":
            return 0
        depth, count = 0, 1
        for token in tokens[start:]:
            if token in ("<", "(", "[", "{"):
                depth += 1
            elif token in (">", ")", "]", "}"):
                depth -= 1
            elif token == ">>":
                depth -= 2
            elif token == "," and depth == 1:
                count += 1
            if depth <= 0:
                break
        return count

    @staticmethod
    def has_default(parameter):
        return any(token.spelling == "=" for token in parameter.get_tokens())

    def enum_call(self, call):
        referenced = call.referenced
        if referenced is None or referenced.get_num_template_arguments() < 1:
            return
        enum_type = referenced.get_template_argument_type(0).get_canonical()
        declaration = enum_type.get_declaration()
        if declaration.kind == K.NO_DECL_FOUND:
            return
        definition = declaration.get_definition() or declaration
        name = qualified(definition)
        # Constants listed on one line share the comment of that line.
        by_line = {}
        for constant in definition.get_children():
            if constant.kind == K.ENUM_CONSTANT_DECL and constant.raw_comment:
                by_line.setdefault(constant.location.line, comment_text(constant.raw_comment))
        values = {}
        pending = None
        for child in call.walk_preorder():
            if child.kind == K.STRING_LITERAL:
                pending = json.loads(child.spelling)
            elif child.kind == K.DECL_REF_EXPR and pending is not None and child.referenced is not None and \
                    child.referenced.kind == K.ENUM_CONSTANT_DECL:
                constant = child.referenced
                values[pending] = {"comment": comment_text(constant.raw_comment) or by_line.get(constant.location.line, ""),
                                   "declared": self.where(child.referenced)}
                pending = None
        self.enums[name] = {"comment": comment_text(definition.raw_comment), "declared": self.where(definition),
                            "values": values}

    def visit(self, unit, headers):
        """The source's own descriptions, and those that its project headers write in templates for any class."""
        self.files = {self.source}
        for header in headers:
            with open(header, encoding="utf-8") as file:
                if MARKERS.search(file.read()):
                    self.files.add(header)
        for top in unit.cursor.get_children():
            location = top.location
            if location.file and os.path.realpath(location.file.name) in self.files:
                self.visit_within(top)

    def visit_within(self, cursor):
        for child in cursor.walk_preorder():
            if child.kind != K.CALL_EXPR:
                continue
            location = child.location
            if not location.file or os.path.realpath(location.file.name) not in self.files:
                continue
            if child.spelling in BUILDER_CALLS:
                self.builder_call(child)
            elif not child.spelling:
                self.dependent_call(child)
            elif child.spelling in ENUM_CALLS and os.path.realpath(location.file.name) == self.source:
                self.enum_call(child)

    def result(self):
        def place(entry):
            file, _, line = entry["described"].rpartition(":")
            return file, int(line)

        self.members.sort(key=place)
        self.fields.sort(key=lambda field: field["line"])
        return {"source": os.path.relpath(self.source, self.root), "classes": self.classes, "members": self.members,
                "fields": self.fields, "enums": self.enums}


PRECOMPILED = ["algorithm", "array", "chrono", "cmath", "coroutine", "deque", "filesystem", "functional", "map",
               "memory", "mutex", "optional", "span", "string", "unordered_map", "unordered_set", "variant", "vector",
               "fmt/core.h", "fmt/format.h", "glm/glm.hpp", "glm/gtc/quaternion.hpp"]


def flags_of(commands, source):
    """The include folders, definitions and language of the source's compilation, or of the project's first."""
    with open(commands, encoding="utf-8") as file:
        entries = json.load(file)
    source = os.path.realpath(source) if source else None
    chosen = next((e for e in entries if source is None or os.path.realpath(e["file"]) == source), None)
    if chosen is None:
        sys.exit(f"{source}: not among the compiled sources of {commands}")
    words = chosen["arguments"] if "arguments" in chosen else shlex.split(chosen["command"])
    flags = []
    for index, word in enumerate(words):
        if word in ("-isystem", "-I") and index + 1 < len(words):
            flags += [word, words[index + 1]]
        elif word.startswith(("-I", "-D", "-std=")) and word != "-I":
            flags.append(word)
    return flags


def precompile(output, commands):
    header = output + ".hpp"
    with open(header, "w", encoding="utf-8") as file:
        file.write("".join(f"#include <{name}>\n" for name in PRECOMPILED))
    flags = [flag for flag in flags_of(commands, None) if not flag.startswith(("-I", "-isystem"))]
    unit = ci.Index.create().parse(header, args=["-x", "c++-header", *flags])
    unit.save(output)


def main():
    if sys.argv[1] == "--precompile":
        precompile(sys.argv[2], sys.argv[3])
        return
    source, output, depfile, commands = sys.argv[1:5]
    flags = flags_of(commands, source)
    if len(sys.argv) > 5:
        flags += ["-include-pch", sys.argv[5]]
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    reader = Reader(source, root)
    headers = []
    if MARKERS.search("\n".join(reader.lines)):
        index = ci.Index.create()
        unit = index.parse(source, args=["-x", "c++", *flags])
        errors = [str(d) for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
        if errors:
            sys.exit(f"{source}: libclang could not read it:\n" + "\n".join(errors[:5]))
        headers = sorted({os.path.realpath(include.include.name) for include in unit.get_includes()
                          if os.path.realpath(include.include.name).startswith(root + os.sep)})
        reader.visit(unit, headers)
    temporary = output + ".new"
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump(reader.result(), file, indent=1, sort_keys=True)
    os.replace(temporary, output)
    with open(depfile, "w", encoding="utf-8") as file:
        escaped = [path.replace(" ", "\\ ") for path in [os.path.realpath(source), *headers]]
        file.write(f"{output}: " + " \\\n  ".join(escaped) + "\n")


if __name__ == "__main__":
    main()
