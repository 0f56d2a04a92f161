#!/usr/bin/env python3
"""Member-body weights of a table pane against its line's controller and flow.

Counts the lines inside function bodies (the lines between a body's opening and closing brace)
of every function defined in the given files, namespace blocks and class bodies not counted as
bodies. The pane is its class's member bodies wherever the line's view files define them; the
other classes and free functions of those files (the panels, job classes and helpers a pane
owns) are printed apart as its parts. Prints one line per group and whether the pane with its
parts weighs less than the controller and the flow together.

    tools/pane_weights.py [skat|schafkopf|doppelkopf|fourseat]   # the Skat table by default
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GROUPS = {
    "skat": [
        ("pane", ["src/views/skat/win32/*.cpp"], "SkatTablePane"),
        ("controller", ["src/games/skat/SkatController*.cpp"]),
        ("flow", ["src/games/skat/SkatTableFlow.cpp", "src/games/skat/SkatAuction.cpp"]),
    ],
    "schafkopf": [
        ("pane", ["src/views/schafkopf/win32/*.cpp"], "SchafkopfTablePane"),
        ("controller", ["src/games/schafkopf/SchafkopfController*.cpp"]),
        ("flow", ["src/games/doppelkopf/FourSeatTableFlow.cpp",
                  "src/games/schafkopf/SchafkopfRounds.cpp"]),
    ],
    "doppelkopf": [
        ("pane", ["src/views/doppelkopf/win32/*.cpp"], "DoppelkopfTablePane"),
        ("controller", ["src/games/doppelkopf/DoppelkopfController*.cpp"]),
        ("flow", ["src/games/doppelkopf/FourSeatTableFlow.cpp",
                  "src/games/doppelkopf/DoppelkopfRounds.cpp"]),
    ],
    # The panes both four-seat lines share, against the controller level both share.
    "fourseat": [
        ("pane", ["src/views/fourseat/win32/*.cpp"], "FourPlayerTablePane"),
        ("controller", ["src/games/fourseat/FourSeatController.cpp"]),
        ("flow", ["src/games/doppelkopf/FourSeatTableFlow.cpp"]),
    ],
}


def strip(text):
    """The source without comments, strings and character literals (newlines kept)."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)

    def blank(match):
        found = match.group(0)
        if found.startswith("/*"):
            return "\n" * found.count("\n")
        return "" if found.startswith("//") else '""'

    return pattern.sub(blank, text)


def body_lines(path, owner=None):
    """Lines inside the bodies of the functions a file defines (outermost bodies only): the
    owner class's member bodies (owner given), every body (None), or the bodies of everything
    but the owner's (owner given with a leading "!")."""
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    total = 0
    heads = {}  # the head of the body opened at a line
    stack = []  # per open brace: "body", "scope" (namespace, class, initializer) or "inner"
    line = 1
    head = ""  # text since the last ; { or } outside a body
    for ch in text:
        if ch == "\n":
            line += 1
        if ch == "{":
            if "body" in [k for k, _ in stack]:
                stack.append(("inner", line))
            else:
                h = head.strip()
                is_body = re.search(r"\)\s*(const|override|noexcept|final|\s)*(->[^{]*)?$", h) \
                    and not re.match(r"^(namespace|class|struct|enum|union)\b", h)
                stack.append(("body" if is_body else "scope", line))
                if is_body:
                    heads[line] = h
            head = ""
        elif ch == "}":
            kind, start = stack.pop() if stack else ("scope", line)
            if kind == "body" and counts(owner, heads.get(start, "")):
                total += max(0, line - start - 1)
            head = ""
        elif ch == ";" and not any(k == "body" for k, _ in stack):
            head = ""
        elif not any(k == "body" for k, _ in stack):
            head += ch
    return total


def counts(owner, head):
    """Whether a body with this head counts for the owner filter."""
    if owner is None:
        return True
    member = re.search(r"\b" + re.escape(owner.lstrip("!")) + r"::", head) is not None
    return not member if owner.startswith("!") else member


def main(argv):
    line = argv[1] if len(argv) > 1 else "skat"
    weights = {}
    parts = 0
    for name, patterns, *owner in GROUPS[line]:
        files = sorted({f for p in patterns for f in glob.glob(os.path.join(ROOT, p))})
        weights[name] = sum(body_lines(f, owner[0] if owner else None) for f in files)
        if owner:
            parts = sum(body_lines(f, "!" + owner[0]) for f in files)
    rest = sum(v for k, v in weights.items() if k != "pane")
    whole = weights["pane"] + parts
    for name, value in weights.items():
        print(f"{line} {name} {value}")
    print(f"{line} the pane's parts (other classes of its files) {parts}")
    print(f"{line} pane with its parts {whole} against controller+flow {rest}: "
          f"{'lighter' if whole < rest else 'heavier'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
