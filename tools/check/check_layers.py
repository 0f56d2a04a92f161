#!/usr/bin/env python3
"""Checks that every include of our own sources points down the layers, bottom to top:

    platform <- records <- engine <- settings <- games <- media <- document <- tournament
    <- net <- views <- story <- shell

A file may include its own layer and any layer below it, never one above. Inside games the
wings point down as well: common <- fourseat <- doppelkopf <- schafkopf (the Schafkopf classes
derive from the Doppelkopf levels), and skat sees common only. Inside views the panes of one
game derive from another game's: common <- skat <- doppelkopf <- schafkopf (the four-seat manual
deal derives from the three-seat one of Skat, the Schafkopf panes from the Doppelkopf ones), and
views/common sees no wing.

    check_layers.py SRC_DIR

Prints one line per include that points up and ends with a non-zero code when there is one.
"""
import os
import re
import sys

LAYERS = ["platform", "records", "engine", "settings", "games", "media", "document", "tournament",
          "net", "views", "story", "shell"]
# The wings of a layer: each names the wings of the same layer it may include besides itself.
WINGS = {
    "games": {"common": [], "fourseat": ["common"], "doppelkopf": ["common", "fourseat"],
              "schafkopf": ["common", "fourseat", "doppelkopf"], "skat": ["common"]},
    "views": {"common": [], "skat": ["common"], "doppelkopf": ["common", "skat"],
              "schafkopf": ["common", "skat", "doppelkopf"]},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def place(path):
    """The layer and wing of a path below the source folder ("games/schafkopf/X.h")."""
    parts = path.replace("\\", "/").split("/")
    layer = parts[0]
    wing = None
    if layer in WINGS and len(parts) > 2 and parts[1] in WINGS[layer]:
        wing = parts[1]
    return layer, wing


def problem(source, target):
    """Why an include of target from source points up, or None when it does not."""
    from_layer, from_wing = place(source)
    to_layer, to_wing = place(target)
    if to_layer not in LAYERS:
        return None  # a header beside the file, or not ours
    if from_layer not in LAYERS:
        return f"{from_layer}/ is no layer of the list"
    if LAYERS.index(to_layer) > LAYERS.index(from_layer):
        return f"{from_layer} includes {to_layer}, a higher layer"
    if to_layer == from_layer and from_layer in WINGS and to_wing and to_wing != from_wing:
        if from_wing is None or to_wing not in WINGS[from_layer][from_wing]:
            return f"{from_layer}/{from_wing or '(no wing)'} includes the wing {to_layer}/{to_wing}"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    found = 0
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            source = os.path.relpath(full, root)
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    why = problem(source, match.group(1))
                    if why:
                        print(f"{source}:{number}: {match.group(1)}: {why}")
                        found += 1
    if found:
        print(f"{found} includes point up the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
