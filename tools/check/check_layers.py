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

A pane turns input into the game's operations and draws what they did; it never writes a field
of a game itself. So no line under views/ assigns to (or counts up or down) a field of a
controller, of its deal state or of its computer player: a name bound to one of them (by its
type or by where it comes from: Skat(), Doppelkopf(), a cast to a controller, ->dealState,
->player), the pane's controller, or a call that answers one, followed by a field and an
assignment, ++ or --, or named as the target of memcpy, memset or std::fill.

    check_layers.py SRC_DIR

Prints one line per include that points up and per field a view writes, and ends with a
non-zero code when there is one.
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

# The classes whose fields are the game's: the controllers, the Skat deal state and auction, the
# computer players and their game object.
GAME_TYPE = r"(?:\w*Controller|SkatDealState|SkatAuction|\w*ComputerPlayer|TrickGameCore)"
# Calls of the panes that answer the table's controller or game object.
GAME_CALL = r"(?:\b(?:Skat|Doppelkopf|Schafkopf|FourSeat|AsSkat|SkatClaimGame|Game|Controller)\s*\([^()]*\))"
# A declaration of a pointer or reference and what it is initialised with (none for a member).
DECLARATION = re.compile(r"\b(?:const\s+)?(" + GAME_TYPE + r"|auto)\s*[*&]\s*(?:const\s+)?(\w+)"
                         r"\s*(?:=\s*([^;]*))?;")
GAME_SOURCE = re.compile(r"(?:dynamic|static)_cast<\s*" + GAME_TYPE + r"|->\s*dealState\b|"
                         r"\.\s*dealState\b|->\s*player\b|\.\s*player\b|" + GAME_CALL)
# Bound to a game everywhere under views/: the pane's own controller and a controller's deal state.
GAME_NAMES = {"controller", "dealState"}
ASSIGNMENT = r"(?:[-+*/%&|^]|<<|>>)?=(?!=)"
FIELD = r"(?:\s*(?:->|\.)\s*\w+|\s*\[[^\]]*\])+"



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


def game_names(text):
    """The names a file binds to a controller, its deal state or its computer player."""
    names = set()
    for match in DECLARATION.finditer(text):
        kind, name, value = match.groups()
        if kind != "auto" or (value and GAME_SOURCE.search(value)):
            names.add(name)
    return names


def game_writes(text, names):
    """(line number, line) of each line that writes a field of a game."""
    # A call that answers a game may follow an object it is asked of (flow.Controller()).
    owner = r"(?:\w+\s*(?:\(\s*\))?\s*(?:\.|->)\s*)*"
    root = r"(?:\*?\b(?:" + "|".join(sorted(names)) + r")\b|" + owner + GAME_CALL + r")"
    target = root + FIELD
    write = re.compile(r"(?:^|[;{}(,:?]|\belse\b|\breturn\b)\s*(?:(?:\+\+|--)\s*" + target + r"|" + target +
                       r"\s*(?:" + ASSIGNMENT + r"|\+\+|--))")
    copy = re.compile(r"\b(?:std::)?(?:memcpy|memmove|memset|fill|fill_n)\s*\(\s*&?\s*" + target)
    for number, line in enumerate(text.split("\n"), 1):
        code = line.split("//")[0]
        if write.search(code) or copy.search(code):
            yield number, line.strip()


def view_writes(root):
    """Every line under views/ that writes a game field: (source, number, line)."""
    views = os.path.join(root, "views")
    texts = {}
    for folder, _, names in os.walk(views):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(folder, name)
                with open(full, encoding="utf-8", errors="replace") as f:
                    texts[os.path.relpath(full, root)] = f.read()
    # The panes' members declared in the views' headers count in every file.
    shared = set(GAME_NAMES)
    for source, text in texts.items():
        if source.endswith(".h"):
            shared |= game_names(text)
    for source in sorted(texts):
        names = shared | game_names(texts[source])
        for number, line in game_writes(texts[source], names):
            yield source.replace("\\", "/"), number, line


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
    writes = 0
    for source, number, line in view_writes(root):
        print(f"{source}:{number}: {line}: a view writes a field of the game; call an operation of its controller")
        writes += 1
    if writes:
        print(f"{writes} lines under views/ write a game's field")
    return 1 if found or writes else 0


if __name__ == "__main__":
    sys.exit(main())
