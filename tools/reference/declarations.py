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


def kind_of(type_):
    """What a parameter's type is to a script, to tell overloads of the same count apart: "text", "number", "bool",
    "function", "list" or "other"."""
    type_ = type_.get_canonical()
    while type_.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
        type_ = type_.get_pointee().get_canonical()
    if type_.kind == ci.TypeKind.BOOL:
        return "bool"
    if type_.kind in (ci.TypeKind.ENUM, ci.TypeKind.INT, ci.TypeKind.UINT, ci.TypeKind.LONG, ci.TypeKind.ULONG,
                      ci.TypeKind.LONGLONG, ci.TypeKind.ULONGLONG, ci.TypeKind.SHORT, ci.TypeKind.USHORT,
                      ci.TypeKind.FLOAT, ci.TypeKind.DOUBLE, ci.TypeKind.CHAR_S, ci.TypeKind.SCHAR,
                      ci.TypeKind.UCHAR):
        return "number"
    if type_.kind == ci.TypeKind.POINTER:
        pointee = type_.get_pointee().get_canonical()
        return "text" if pointee.kind in (ci.TypeKind.CHAR_S, ci.TypeKind.SCHAR) else "other"
    name = type_.get_declaration().spelling
    if name in ("basic_string", "basic_string_view"):
        return "text"
    if name == "optional" and type_.get_num_template_arguments() > 0:
        return kind_of(type_.get_template_argument_type(0))
    if name in ("vector", "span", "List", "array"):
        return "list"
    if name in ("function", "Callback", "FunctionRef"):
        return "function"
    return "other"


def overloads(cursor):
    """The declarations that an unresolved name in a template may stand for."""
    count = ci.conf.lib.clang_getNumOverloadedDecls(cursor)
    return [ci.conf.lib.clang_getOverloadedDecl(cursor, index) for index in range(count)]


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
ENUM_CALLS = {"RegisterEnum", "RegisterOpenEnum", "RegisterFlags", "RegisterCounted"}
MARKERS = re.compile(r"TypeBuilder<|Register(?:Open)?Enum|RegisterFlags|RegisterCounted")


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


def bare_name(name):
    """A field's or an accessor's name without what marks it as one: "speed" for `Speed`, `GetSpeed`, `SetSpeed`,
    `IsSpeed`, `isSpeed`, `m_speed` and `speed_`."""
    return re.sub(r"^(?:(?:Get|Set|Is|Has|is|has)(?=[A-Z])|m_|_+)|_+$", "", name).lower()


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
        self.helpers = {}
        self.described = None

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
        self.described = declaration.canonical.get_definition() or declaration
        return self.note_class(declaration), False

    def template_member_comment(self, argument):
        """For `&Helper<&Class::member>`, one template that serves several members, the comment of the member that it
        is given, from the described class or its bases."""
        tokens = [token.spelling for token in argument.get_tokens()]
        if "<" not in tokens:
            return ""
        inner = tokens[tokens.index("<") + 1:]
        names = [token for index, token in enumerate(inner) if index > 0 and inner[index - 1] == "::"]
        pending = [self.described] if names and self.described is not None else []
        while pending:
            definition = pending.pop()
            for child in definition.get_children():
                if child.spelling == names[0] and child.kind in (K.FIELD_DECL, K.CXX_METHOD) and child.raw_comment:
                    return comment_text(child.raw_comment)
                if child.kind == K.CXX_BASE_SPECIFIER and child.referenced is not None:
                    pending.append(child.referenced.get_definition() or child.referenced)
        return ""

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
            if referenced is not None and referenced.kind == K.OVERLOADED_DECL_REF:
                # A template's name, not yet resolved: its first declaration speaks for it.
                return next(iter(overloads(referenced)), None)
            if referenced is not None and referenced.kind == K.VAR_DECL:
                # A lambda or a function kept in a local variable: `const auto equals = [](...) {...};`.
                for inner in referenced.walk_preorder():
                    if inner.kind == K.LAMBDA_EXPR:
                        return inner
                    if inner.kind == K.DECL_REF_EXPR and inner.referenced is not None and \
                            inner.referenced.kind in (K.CXX_METHOD, K.FUNCTION_DECL):
                        return inner.referenced
            if referenced is not None:
                return referenced
        for child in argument.walk_preorder():
            if child.kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR) and child.referenced is not None:
                if child.referenced.kind in (K.CXX_METHOD, K.FUNCTION_DECL, K.FIELD_DECL, K.VAR_DECL,
                                             K.FUNCTION_TEMPLATE):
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
        # Only a plain accessor, whose body is one statement, says what its field is.
        bodies = [c for c in definition.get_children() if c.kind == K.COMPOUND_STMT]
        if len(bodies) != 1 or len(list(bodies[0].get_children())) != 1:
            return None
        references = [child for child in definition.walk_preorder() if child.kind == K.MEMBER_REF_EXPR and
                      child.referenced is not None and child.referenced.kind == K.FIELD_DECL]
        # `settings.backgroundColor` is an accessor of `backgroundColor`, kept in `settings`.
        holders = {inner.referenced.canonical.hash for child in references for inner in child.get_children()
                   if inner.kind == K.MEMBER_REF_EXPR and inner.referenced is not None}
        used = {child.referenced.canonical.hash: child.referenced for child in references
                if child.referenced.canonical.hash not in holders}
        return next(iter(used.values())) if len(used) == 1 else None

    def accessor_comment(self, declaration, member=None):
        """An accessor's comment from its data member's, or a data member's from a commented accessor's: the header
        says once what a property is, at the field or at its getter. A field takes a method's comment only from one
        named after it, after its accessor or after the member that scripts see: others may do anything with it."""
        owner = declaration.semantic_parent
        if owner is None:
            return ""
        accessor = None
        if declaration.kind == K.CXX_METHOD:
            field = self.fields_used(declaration)
            if field is None:
                return ""
            if field.raw_comment:
                return comment_text(field.raw_comment)
            accessor, declaration = declaration, field
        key = declaration.canonical.hash
        names = {bare_name(declaration.spelling), bare_name(member or ""),
                 bare_name(accessor.spelling if accessor is not None else "")} - {""}
        commented = [method for method in owner.get_children() if method.kind == K.CXX_METHOD and method.raw_comment]
        # A getter says what the value is; a setter's comment may speak only of setting it.
        commented.sort(key=lambda method: len(list(method.get_arguments())) > 0)
        for method in commented:
            field = self.fields_used(method)
            if field is not None and field.canonical.hash == key and (
                    bare_name(method.spelling) in names):
                return comment_text(method.raw_comment)
        return ""

    def lambda_comment(self, lam, member=None):
        """The comment of the project function that a lambda's body calls: the one of the member's own name, or else
        the only one that has a comment."""
        called = []
        for child in lam.walk_preorder():
            if child.kind in (K.CALL_EXPR, K.MEMBER_REF_EXPR, K.DECL_REF_EXPR) and child.referenced is not None:
                referenced = child.referenced
                if referenced.kind in (K.CXX_METHOD, K.FUNCTION_DECL, K.FIELD_DECL) and self.in_project(referenced):
                    text = comment_text(referenced.raw_comment)
                    if text and all(qualified(referenced) != qualified(c) for c in called):
                        called.append(referenced)
        namesakes = [function for function in called if function.spelling == member]
        if len(namesakes) == 1 or len(called) == 1:
            chosen = (namesakes or called)[0]
            return comment_text(chosen.raw_comment), chosen
        return "", None

    @staticmethod
    def kinds(function):
        return [kind_of(child.type) for child in function.get_children() if child.kind == K.PARM_DECL]

    def parameters(self, function):
        """The names of a function's parameters. One left unnamed takes the name of its definition, or of a
        `/*name*/` comment where the name would be."""
        names = [child.spelling for child in function.get_children() if child.kind == K.PARM_DECL]
        if all(names):
            return names
        for other in (function.canonical, function.get_definition()) if function.kind != K.LAMBDA_EXPR else ():
            if other is None or other == function:
                continue
            defined = [child.spelling for child in other.get_children() if child.kind == K.PARM_DECL]
            if len(defined) == len(names):
                names = [name or given for name, given in zip(names, defined)]
        declared = [child for child in function.get_children() if child.kind == K.PARM_DECL]
        for index, parameter in enumerate(declared):
            if not names[index]:
                names[index] = self.commented_name(parameter)
        return names

    def commented_name(self, parameter):
        """The name in a `/*name*/` comment right after an unnamed parameter's type."""
        location = parameter.extent.end
        if not location.file:
            return ""
        path = location.file.name
        if path not in self.texts:
            with open(path, encoding="utf-8") as file:
                self.texts[path] = file.read().splitlines()
        line = self.texts[path][location.line - 1] if location.line <= len(self.texts[path]) else ""
        match = re.match(r"\s*/\*\s*(\w+)\s*\*/", line[location.column - 1:])
        return match.group(1) if match else ""

    def describe_target(self, call_name, declaration, line, member=None):
        """Parameters, comment and place of the function or field behind one member."""
        entry = {"parameters": [], "comment": "", "declared": ""}
        if declaration is None:
            entry["comment"] = self.preceding_comment(line)
            return entry
        if declaration.kind == K.LAMBDA_EXPR:
            entry["parameters"] = self.parameters(declaration)
            entry["kinds"] = self.kinds(declaration)
            entry["receiver"] = call_name in ("Method", "Property", "ReadOnly")
            text, called = self.lambda_comment(declaration, member)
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
        entry["kinds"] = self.kinds(declaration)
        is_member = declaration.kind in (K.CXX_METHOD, K.FUNCTION_TEMPLATE) and \
            declaration.semantic_parent.kind in (K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE) and \
            not declaration.is_static_method()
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
            entry["comment"] = self.accessor_comment(declaration, member)
        entry["declared"] = self.where(declaration)
        entry["inProject"] = self.in_project(declaration)
        return entry

    def field(self, owner, name, declaration, line):
        entry = self.describe_target("Field", declaration, line)
        line = line.location.line if hasattr(line, "location") else line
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
        entry = self.describe_target(name, targets[0] if targets else None, line, member)
        if len(arguments) > 1 and targets[0] is not None and targets[0].kind == K.FUNCTION_DECL:
            own = self.template_member_comment(arguments[1])
            if own:
                entry["comment"] = f"{own} {entry['comment']}".strip()
        if name in ("Property", "StaticProperty") and not entry["comment"] and len(targets) > 1 and targets[1]:
            entry["comment"] = self.describe_target(name, targets[1], line)["comment"]
        if name == "Constant":
            entry["parameters"] = []
            entry["comment"] = entry["comment"] or self.preceding_comment(line)
        entry.update({"class": owner, "generic": generic, "call": name, "name": member, "line": line,
                      "described": self.where(literal), "within": [literal.location.line, literal.location.column]})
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
                 "described": self.where(call), "within": self.last_token_place(call, "Constructor"),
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
            self.fill_constructor(entry, definition, count)
        entry["count"] = count
        self.members.append(entry)

    def fill_constructor(self, entry, definition, count):
        """The parameters of the class's constructor that takes that many arguments, else of its first fields."""
        if definition is None:
            return
        candidates = self.constructors_of(definition)
        constructors = [c for c in candidates if
                        len(self.parameters(c)) >= count and
                        sum(1 for a in c.get_arguments() if not self.has_default(a)) <= count]
        exact = [c for c in constructors if len(self.parameters(c)) == count] or constructors
        if exact:
            entry["parameters"] = self.parameters(exact[0])[:max(count, 0)]
            entry["kinds"] = self.kinds(exact[0])[:max(count, 0)]
            entry["comment"] = comment_text(exact[0].raw_comment)
            entry["declared"] = self.where(exact[0])
        elif not candidates:
            # The compiler's own constructor: nothing in the header to quote, so say what it does.
            fields = [c.spelling for c in definition.get_children() if c.kind == K.FIELD_DECL]
            entry["parameters"] = fields[:max(count, 0)]
            if count <= 0:
                entry["comment"] = "A new one, with every field at its default."
            elif count >= len(fields):
                entry["comment"] = "A new one from its fields, in the order of their declaration."
            else:
                entry["comment"] = (f"A new one from its first {'field' if count == 1 else f'{count} fields'}, in the "
                                    "order of their declaration; the rest keep their defaults.")

    def constructors_of(self, definition, depth=0):
        """The class's constructors; for one that takes its base's with `using`, the base's."""
        found = [c for c in definition.get_children() if c.kind == K.CONSTRUCTOR]
        for base in definition.get_children():
            if found or depth > 4 or base.kind != K.CXX_BASE_SPECIFIER or base.referenced is None:
                continue
            declared = base.referenced
            template = ci.conf.lib.clang_getSpecializedCursorTemplate(declared)
            declared = template if template is not None else declared
            declared = declared.get_definition() or declared
            if self.in_project(declared):
                found = self.constructors_of(declared, depth + 1)
        return found

    @staticmethod
    def template_arguments(call):
        """How many types `Constructor<...>` names, counted from its tokens."""
        tokens = [token.spelling for token in call.get_tokens()]
        # A chained call's tokens begin with the calls before it: its own is the last.
        start = len(tokens) - tokens[::-1].index("Constructor") if "Constructor" in tokens else len(tokens)
        if start + 1 >= len(tokens) or tokens[start] != "<" or tokens[start + 1] in (">", ">>"):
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
        if call.spelling == "RegisterCounted":
            # Names by the values counted from 0.
            by_value = {c.enum_value: c for c in definition.get_children() if c.kind == K.ENUM_CONSTANT_DECL}
            names = [json.loads(c.spelling) for c in call.walk_preorder() if c.kind == K.STRING_LITERAL]
            if not names:  # A named array of them.
                for child in call.walk_preorder():
                    if child.kind == K.DECL_REF_EXPR and child.referenced is not None and \
                            child.referenced.kind == K.VAR_DECL:
                        names = [json.loads(c.spelling) for c in child.referenced.walk_preorder()
                                 if c.kind == K.STRING_LITERAL]
                        break
            for index, name_of_value in enumerate(names):
                constant = by_value.get(index)
                if constant is not None:
                    values[name_of_value] = {"comment": comment_text(constant.raw_comment) or
                                             by_line.get(constant.location.line, ""), "declared": self.where(constant)}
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
        self.unit = unit
        for header in headers:
            with open(header, encoding="utf-8") as file:
                if MARKERS.search(file.read()):
                    self.files.add(header)
        tops = [top for top in unit.cursor.get_children()
                if top.location.file and os.path.realpath(top.location.file.name) in self.files]
        for top in tops:
            for cursor in top.walk_preorder():
                if cursor.kind == K.FUNCTION_TEMPLATE and self.builder_parameter(cursor) is not None:
                    self.helpers[cursor.get_usr()] = cursor
        for top in tops:
            self.visit_within(top)

    def visit_within(self, cursor):
        if cursor.kind == K.FUNCTION_TEMPLATE and cursor.get_usr() in self.helpers:
            return  # Read where it is called, for the class that it is called for.
        if cursor.kind == K.CALL_EXPR:
            location = cursor.location
            if location.file and os.path.realpath(location.file.name) in self.files:
                if cursor.spelling in BUILDER_CALLS:
                    self.builder_call(cursor)
                elif not cursor.spelling:
                    self.dependent_call(cursor)
                elif cursor.spelling in ENUM_CALLS and os.path.realpath(location.file.name) == self.source:
                    self.enum_call(cursor)
                if os.path.realpath(location.file.name) == self.source:
                    self.helper_call(cursor)
        for child in cursor.get_children():
            self.visit_within(child)

    @staticmethod
    def builder_parameter(function):
        """The index of a function's `TypeBuilder<...>&` parameter; None when it has none."""
        parameters = [c for c in function.get_children() if c.kind == K.PARM_DECL]
        for index, parameter in enumerate(parameters):
            if "TypeBuilder<" in parameter.type.spelling:
                return index
        return None

    def helper_call(self, call, owner=None, names=None, depth=0, site=None):
        """A call of a function template that describes members for the class of the builder that it is given, such
        as `DescribeVector(type)`: its descriptions are read as though they were written here, for that class."""
        referenced = call.referenced
        if referenced is None:
            callee = next(call.get_children(), None)
            for child in callee.walk_preorder() if callee is not None else []:
                if child.kind == K.OVERLOADED_DECL_REF and overloads(child):
                    referenced = overloads(child)[0]
                    break
                if child.kind == K.DECL_REF_EXPR and child.referenced is not None and \
                        child.referenced.kind != K.OVERLOADED_DECL_REF:
                    referenced = child.referenced
                    break
        template = None
        if referenced is not None and referenced.kind in (K.FUNCTION_DECL, K.CXX_METHOD):
            template = ci.conf.lib.clang_getSpecializedCursorTemplate(referenced)
            # A member template of a class template's instance stands for the one written in the class template.
            while template is not None and template.get_usr() not in self.helpers:
                above = ci.conf.lib.clang_getSpecializedCursorTemplate(template)
                template = above if above is not None and above != template else None
        elif referenced is not None and referenced.kind == K.FUNCTION_TEMPLATE:
            template = referenced
        if template is None or template.get_usr() not in self.helpers or depth > 8:
            return
        template = self.helpers[template.get_usr()]
        site = site or self.where(call)
        arguments = list(call.get_arguments())
        index = self.builder_parameter(template)
        if owner is None:
            if index is None or index >= len(arguments):
                return
            kind = arguments[index].type.get_canonical()
            if kind.kind == ci.TypeKind.LVALUEREFERENCE:
                kind = kind.get_pointee().get_canonical()
            if kind.get_num_template_arguments() < 1:
                return
            declaration = kind.get_template_argument_type(0).get_canonical().get_declaration()
            if declaration.kind == K.NO_DECL_FOUND:
                return
            owner = declaration.get_definition() or declaration
            self.note_class(owner)
        given = {}
        for position, argument in enumerate(arguments):
            literal = self.unwrapped(argument)
            if literal.kind == K.STRING_LITERAL:
                given[position] = json.loads(literal.spelling)
            elif names is not None and literal.kind == K.DECL_REF_EXPR and literal.referenced is not None and \
                    literal.referenced.kind == K.PARM_DECL and literal.referenced.spelling in names:
                given[position] = names[literal.referenced.spelling]
        parameters = [c for c in template.get_children() if c.kind == K.PARM_DECL]
        named = {parameters[position].spelling: text for position, text in given.items() if position < len(parameters)}
        # A function given as a template argument, `Bind<&LoadObject>(type, ...)`, by its name.
        tokens = [token.spelling for token in call.get_tokens()]
        opening = tokens.index("(") if "(" in tokens else len(tokens)
        functions = []
        for i in range(opening - 1):
            if tokens[i] == "&" and i > 0 and tokens[i - 1] in ("<", ",") and re.match(r"[A-Za-z_]", tokens[i + 1]):
                j = i + 1
                while j + 2 < opening and tokens[j + 1] == "::":
                    j += 2
                functions.append(tokens[j])
        values = [c.spelling for c in template.get_children() if c.kind == K.TEMPLATE_NON_TYPE_PARAMETER]
        for value, function in zip(values, functions):
            named.setdefault("<" + value, function)
        for inner in template.walk_preorder():
            if inner.kind != K.CALL_EXPR or inner == call:
                continue
            self.instantiated_call(inner, owner, named, depth, site)

    def instantiated_call(self, call, owner, names, depth, site):
        """One call inside a describing template, for the class `owner`."""
        children = list(call.get_children())
        if children and children[0].kind == K.MEMBER_REF_EXPR:
            tokens = [token.spelling for token in children[0].get_tokens()]
            kind = next((token for token in reversed(tokens) if token in BUILDER_CALLS), None)
            if kind is not None and tokens[-1] in BUILDER_CALLS | {">"}:
                self.instantiated_member(kind, call, children[0], children[1:], owner, names, site)
                return
        self.helper_call(call, owner, names, depth + 1, site)

    def instantiated_member(self, kind, call, callee, arguments, owner, names, where):
        qualified_owner = qualified(owner)
        if kind == "Constructor":
            count = self.template_arguments(call)
            entry = {"class": qualified_owner, "generic": False, "call": kind, "name": "New", "line": 0,
                     "described": where, "parameters": [], "comment": "", "declared": "",
                     "within": self.last_token_place(call, "Constructor")}
            self.fill_constructor(entry, owner, count)
            self.members.append(entry)
            return
        if not arguments:
            return
        first = self.unwrapped(arguments[0])
        if first.kind == K.STRING_LITERAL:
            spellings = [json.loads(first.spelling)]
        elif first.kind == K.DECL_REF_EXPR and first.spelling in names:
            spellings = [names[first.spelling]]
        elif first.kind == K.DECL_REF_EXPR and first.referenced is not None and first.referenced.kind == K.VAR_DECL:
            # A name made from a given one, such as its capitalised form: both spellings, scripts see one of them.
            given = [names[c.spelling] for c in first.referenced.walk_preorder()
                     if c.kind == K.DECL_REF_EXPR and c.spelling in names]
            if not given:
                return
            spellings = list(dict.fromkeys([given[0], given[0][:1].upper() + given[0][1:]]))
        else:
            return
        for name in spellings:
            self.instantiated_named(kind, arguments, first, owner, names, where, qualified_owner, name)

    def instantiated_named(self, kind, arguments, first, owner, names, where, qualified_owner, name):
        for target in self.instantiated_targets(arguments[1] if len(arguments) > 1 else None, owner, names):
            packed = self.packed_lambda(target, owner, names, kind, first, qualified_owner, name, where)
            if packed:
                continue
            if kind in ("Field", "PublicField"):
                self.field(qualified_owner, name, target, first)
                if kind == "Field":
                    continue
            entry = self.describe_target(kind, target, first, name)
            if not entry["comment"] and target is not None and target.kind == K.LAMBDA_EXPR:
                entry["comment"] = self.given_member_comment(target, owner, names)
            entry.update({"class": qualified_owner, "generic": False, "call": kind, "name": name, "line": 0,
                          "described": where, "within": [first.location.line, first.location.column]})
            self.members.append(entry)

    @staticmethod
    def given_member_comment(lam, owner, names):
        """For a lambda in a describing template that reaches a member given as a template argument,
        `self.*Member`, the comment of that member of the class, or of its bases."""
        for child in lam.walk_preorder():
            referenced = child.referenced if child.kind == K.DECL_REF_EXPR else None
            if referenced is None or referenced.kind != K.TEMPLATE_NON_TYPE_PARAMETER:
                continue
            wanted = names.get("<" + referenced.spelling)
            pending = [owner] if wanted else []
            while pending:
                definition = pending.pop()
                for member in definition.get_children():
                    if member.spelling == wanted and member.kind in (K.FIELD_DECL, K.CXX_METHOD) and member.raw_comment:
                        return comment_text(member.raw_comment)
                    if member.kind == K.CXX_BASE_SPECIFIER and member.referenced is not None:
                        pending.append(member.referenced.get_definition() or member.referenced)
        return ""

    def packed_lambda(self, target, owner, names, kind, first, qualified_owner, name, where):
        """A lambda whose last parameter is a pack, `[](Text bundle, Text asset, Rest... rest)`, forwarding to a
        function given as a template argument: one form for each of that function's overloads, the pack standing for
        the function's parameters after its first."""
        if target is None or target.kind != K.LAMBDA_EXPR:
            return False
        parameters = [c for c in target.get_children() if c.kind == K.PARM_DECL]
        if not parameters or "..." not in " ".join(t.spelling for t in parameters[-1].get_tokens()):
            return False
        functions = [value for key, value in names.items() if key.startswith("<")]
        overloads_found = [c for c in owner.get_children() if c.kind == K.CXX_METHOD and c.spelling in functions]
        for function in overloads_found:
            entry = self.describe_target(kind, target, first, name)
            entry["parameters"] = [p.spelling for p in parameters[:-1]] + self.parameters(function)[1:]
            entry["kinds"] = [kind_of(p.type) for p in parameters[:-1]] + self.kinds(function)[1:]
            entry["comment"] = entry["comment"] or comment_text(function.raw_comment)
            entry.update({"class": qualified_owner, "generic": False, "call": kind, "name": name, "line": 0,
                          "described": where, "within": [first.location.line, first.location.column]})
            self.members.append(entry)
        return bool(overloads_found)

    @staticmethod
    def last_token_place(call, spelling):
        """Where the last token of that spelling stands in a call: a chained call's own member name."""
        places = [[t.location.line, t.location.column] for t in call.get_tokens() if t.spelling == spelling]
        return places[-1] if places else [call.location.line, call.location.column]

    def instantiated_targets(self, argument, owner, names):
        """The declarations that a template's argument names for the class: `&T::Dot` is the class's `Dot`, and a
        function given as a template argument is the class's function of that name."""
        if argument is None:
            return [None]
        unwrapped = self.unwrapped(argument)
        if unwrapped.kind == K.LAMBDA_EXPR:
            return [unwrapped]
        if unwrapped.kind == K.DECL_REF_EXPR and unwrapped.referenced is not None and \
                unwrapped.referenced.kind == K.VAR_DECL:
            lambdas = [c for c in unwrapped.referenced.walk_preorder() if c.kind == K.LAMBDA_EXPR]
            if lambdas:
                return lambdas[:1]
            # A local that holds a member given as a template argument, `constexpr auto own = member;`.
            given = [c for c in unwrapped.referenced.walk_preorder() if c.kind == K.DECL_REF_EXPR and
                     c.referenced is not None and c.referenced.kind == K.TEMPLATE_NON_TYPE_PARAMETER]
            if given:
                unwrapped = given[0]
        if unwrapped.kind == K.DECL_REF_EXPR and unwrapped.referenced is not None and \
                unwrapped.referenced.kind == K.TEMPLATE_NON_TYPE_PARAMETER:
            function = names.get("<" + unwrapped.referenced.spelling)
            return self.members_named(owner, function, (K.CXX_METHOD, K.FIELD_DECL)) or \
                self.source_functions(function) or [None]
        target = self.target(argument)
        if target is not None:
            return [target]
        for child in unwrapped.walk_preorder():
            if child.kind == K.OVERLOADED_DECL_REF:
                found = overloads(child)
                if found:
                    return found
        tokens = [token.spelling for token in unwrapped.get_tokens()]
        identifiers = [token for token in tokens if re.match(r"[A-Za-z_]\w*$", token)]
        if not identifiers:
            return [None]
        return self.members_named(owner, identifiers[-1], (
            K.CXX_METHOD, K.FIELD_DECL, K.FUNCTION_TEMPLATE, K.VAR_DECL)) or [None]

    def source_functions(self, name):
        """The source's own functions of that name, such as those in its anonymous namespace."""
        found = []
        for top in self.unit.cursor.get_children():
            if top.location.file and os.path.realpath(top.location.file.name) == self.source:
                found += [c for c in top.walk_preorder() if c.kind == K.FUNCTION_DECL and c.spelling == name]
        return found

    def members_named(self, owner, name, kinds, depth=0):
        """The class's members of that name, or else its bases' nearest ones."""
        found = [c for c in owner.get_children() if c.spelling == name and c.kind in kinds]
        for base in owner.get_children():
            if found or depth > 4 or base.kind != K.CXX_BASE_SPECIFIER or base.referenced is None:
                continue
            declared = base.referenced
            template = ci.conf.lib.clang_getSpecializedCursorTemplate(declared)
            declared = template if template is not None else declared
            found = self.members_named(declared.get_definition() or declared, name, kinds, depth + 1)
        return found

    def result(self):
        def place(entry):
            file, _, line = entry["described"].rpartition(":")
            return file, int(line), entry.get("within", [0, 0])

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
