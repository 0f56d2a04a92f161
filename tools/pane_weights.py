#!/usr/bin/env python3
"""Member-body weights of a table pane against its line's controller, flow and rounds.

Counts the lines inside function bodies (the lines between a body's opening and closing brace)
of every function defined in the given files, namespace blocks and class bodies not counted as
bodies. The pane is its class's member bodies wherever the line's view files define them; the
other classes and free functions of those files (the panels, job classes and helpers a pane
owns) are printed apart as its parts. Prints one line per group and whether the pane with its
parts weighs less than the controller, the flow and the rounds together.

The line's side is its controller's files, the table flow's, and its rounds': the classes that
ask the seats in turn and answer what each may bid, the code that builds them for a table, and
the rules of what may be named that the rounds answer with. The rounds are printed apart from
the flow, as they are their own classes.

A view file whose header declares a pane of its own (a class derived from a pane class other
than the table pane: a score sheet, the cards played, a manual deal, a play rating, each shown
in its own window and made by the shell or the window) is no part of the table pane: the table
pane neither owns it nor is held by it. Such files are printed apart and not counted; members
of the table pane that such a file defines still count as the pane.

    tools/pane_weights.py [skat|schafkopf|doppelkopf|fourseat]   # the Skat table by default
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The asking rounds of a four-seat table are built by one maker for both lines.
FOUR_SEAT_ROUNDS_MAKER = "src/games/schafkopf/FourSeatAskingRounds.cpp"

GROUPS = {
    "skat": {
        "pane": (["src/views/skat/win32/*.cpp"], "SkatTablePane"),
        "controller": ["src/games/skat/SkatController*.cpp"],
        "flow": ["src/games/skat/SkatTableFlow.cpp"],
        "rounds": ["src/games/skat/SkatAuction.cpp"],
    },
    "schafkopf": {
        "pane": (["src/views/schafkopf/win32/*.cpp"], "SchafkopfTablePane"),
        "controller": ["src/games/schafkopf/SchafkopfController*.cpp"],
        "flow": ["src/games/doppelkopf/FourSeatTableFlow.cpp"],
        "rounds": ["src/games/schafkopf/SchafkopfRounds.cpp", FOUR_SEAT_ROUNDS_MAKER,
                   "src/games/schafkopf/SchafkopfGameChoice.cpp"],
    },
    "doppelkopf": {
        "pane": (["src/views/doppelkopf/win32/*.cpp"], "DoppelkopfTablePane"),
        "controller": ["src/games/doppelkopf/DoppelkopfController*.cpp"],
        "flow": ["src/games/doppelkopf/FourSeatTableFlow.cpp"],
        "rounds": ["src/games/doppelkopf/DoppelkopfRounds.cpp", FOUR_SEAT_ROUNDS_MAKER],
    },
    # The panes both four-seat lines share, against the controller level both share (the
    # rounds are each line's own).
    "fourseat": {
        "pane": (["src/views/fourseat/win32/*.cpp"], "FourPlayerTablePane"),
        "controller": ["src/games/fourseat/FourSeatController.cpp"],
        "flow": ["src/games/doppelkopf/FourSeatTableFlow.cpp"],
        "rounds": [],
    },
}


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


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
    text = strip(read(path))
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


def own_pane(path, owner):
    """The pane of its own that the header beside a view file declares (a class derived from a
    class whose name ends in Pane, neither the table pane nor derived from it); None when the
    header declares none or there is no header."""
    header = os.path.splitext(path)[0] + ".h"
    if not os.path.exists(header):
        return None
    text = strip(read(header))
    for name, bases in re.findall(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{", text):
        base_names = re.findall(r"(\w+)\s*(?:<[^>]*>)?\s*(?:,|$)", bases.strip())
        if name == owner or owner in base_names:
            continue
        if any(base.endswith("Pane") for base in base_names):
            return name
    return None


def files_of(root, patterns):
    return sorted({f for p in patterns for f in glob.glob(os.path.join(root, p))})


def weigh(root, spec):
    """The weights of one group: {"pane", "parts", "other panes", and each side's name}, with
    the names of the other panes found under "other pane names"."""
    patterns, owner = spec["pane"]
    weights = {"pane": 0, "parts": 0, "other panes": 0}
    others = []
    for f in files_of(root, patterns):
        weights["pane"] += body_lines(f, owner)
        other = own_pane(f, owner)
        if other:
            others.append(other)
            weights["other panes"] += body_lines(f, "!" + owner)
        else:
            weights["parts"] += body_lines(f, "!" + owner)
    for side in ("controller", "flow", "rounds"):
        weights[side] = sum(body_lines(f) for f in files_of(root, spec.get(side, [])))
    weights["other pane names"] = sorted(others)
    return weights


def main(argv):
    line = argv[1] if len(argv) > 1 else "skat"
    w = weigh(ROOT, GROUPS[line])
    whole = w["pane"] + w["parts"]
    rest = w["controller"] + w["flow"] + w["rounds"]
    for name in ("pane", "controller", "flow", "rounds"):
        print(f"{line} {name} {w[name]}")
    print(f"{line} the pane's parts (other classes of its files) {w['parts']}")
    print(f"{line} panes of their own in its files, not counted "
          f"({', '.join(w['other pane names']) or 'none'}) {w['other panes']}")
    print(f"{line} pane with its parts {whole} against controller, flow and rounds {rest}: "
          f"{'lighter' if whole < rest else 'heavier'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
