"""JSON as the client reads it: the `//` and `/* */` comments that its loader allows, made plain for Python's."""


def without_comments(text):
    """The text without its comments; what lies inside strings stays."""
    out, index, in_string = [], 0, False
    while index < len(text):
        char = text[index]
        if in_string:
            out.append(char)
            if char == "\\":
                out.append(text[index + 1])
                index += 1
            elif char == '"':
                in_string = False
        elif char == '"':
            in_string = True
            out.append(char)
        elif text.startswith("//", index):
            index = text.find("\n", index)
            if index < 0:
                break
            continue
        elif text.startswith("/*", index):
            index = text.find("*/", index) + 2
            continue
        else:
            out.append(char)
        index += 1
    return "".join(out)
