#!/usr/bin/env python3
"""Checks that no id of the resource header is given two names where the two would be taken
for one another, and that no name is defined twice:

  - the menu commands all arrive as WM_COMMAND at the same window procedures: a value among
    them names one command;
  - the dialog templates are one resource type: a value among them names one template;
  - in the other sections each block (lines between blank lines) holds the items of one dialog
    or one resource of its own type: a value names one item of its block.

    check_resource_ids.py resources/ResourceIds.h

Prints one line per clash and ends with a non-zero code when there is one.
"""
import re
import sys

WHOLE_SECTIONS = {"Menu commands", "Dialog templates"}
SECTION = re.compile(r"^// ==== (.+?) =+$")
DEFINE = re.compile(r"^#define (\w+) (\d+)\b")


def clashes(lines):
    """The clashes of the header's lines, as messages."""
    found = []
    section, block = "", 0
    defined = {}  # name -> line number
    named = {}  # (group, value) -> (name, line number)
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        heading = SECTION.match(line)
        if heading:
            section, block = heading.group(1), block + 1
            continue
        if not line.strip():
            block += 1
            continue
        define = DEFINE.match(line)
        if not define:
            continue
        name, value = define.group(1), int(define.group(2))
        if name in defined:
            found.append(f"{number}: {name} is defined again (first on line {defined[name]})")
        defined[name] = number
        group = section if section in WHOLE_SECTIONS else (section, block)
        if (group, value) in named:
            other, where = named[(group, value)]
            found.append(f"{number}: {name} has the value {value} of {other} (line {where})")
        else:
            named[(group, value)] = (name, number)
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="ascii") as header:
        found = clashes(header.readlines())
    for message in found:
        print(f"{sys.argv[1]}:{message}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
