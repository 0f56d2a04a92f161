#!/usr/bin/env python3
"""Checks that every include of our own sources points down the layers, bottom to top:

    platform <- records <- engine <- settings <- games <- media <- document <- tournament
    <- net <- views <- story <- shell

A file may include its own layer and any layer below it, never one above. Inside games the
wings point down as well: common <- fourseat <- doppelkopf <- schafkopf (the Schafkopf classes
derive from the Doppelkopf levels), and skat sees common only. Inside views the panes of one
game derive from another game's: common <- fourseat <- doppelkopf <- schafkopf (the four-seat
tables' panes, then the Schafkopf panes from the Doppelkopf ones), and common <- skat <- doppelkopf
(the four-seat manual deal derives from the three-seat one of Skat); views/common sees no wing.

A pane turns input into the game's operations and draws what they did; it never writes a field
of a game itself. So no line under views/ assigns to (or counts up or down) a field of a
controller, of its deal state or of its computer player: a name bound to one of them (by its
type or by where it comes from: Skat(), Doppelkopf(), a cast to a controller, ->dealState,
->player), the pane's controller, or a call that answers one, followed by a field and an
assignment, ++ or --, or named as the target of memcpy, memset or std::fill.

The operations a pane or the director may call of a controller are its moves and its reads.
The controller's operations that decide a rule or move the deal (DECIDING below: a seat's bid
worked out and set, a game ended or booked, a card played for a seat) are called from views/
and tournament/ only through the line's flow (a SkatTableFlow, a FourSeatTableFlow, or a line's
rounds): a call whose object is bound to a flow, or answered by a call named for one (Flow(),
Rounds()), is the flow's own. The rounds' steps and answers that can end a deal without play
(ROUNDS_STEPS below) are asked of the flow alone, never of its rounds, so that the flow books
such a deal as the step ends it. Every other call of them is listed, file by file with its count, in
deciding_calls.txt beside this check while the panes and the director are moved onto the
flows: a call more than the list says fails the check, and so does one fewer, so that the list
shrinks with the code and never keeps room for a new call.

What a view may call on a game object at all (a controller, its deal state, by the names bound
to them as above) is an allow-list: view_game_calls.txt beside this check names each operation,
one a line, that a pane asks of a game: its reads and the moves it sends on. A call of any other
operation fails, so that a new deciding call never slips in under a new name; it goes through
the line's flow, or, when it only reads, onto the list.

    check_layers.py SRC_DIR [DECIDING_CALLS_FILE [VIEW_GAME_CALLS_FILE]]

Prints one line per include that points up, per field a view writes, per deciding call that the
list does not hold (or a listed call that is gone) and per call of a view on a game object that
the allow-list does not name, and ends with a non-zero code when there is one.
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
    "views": {"common": [], "fourseat": ["common"], "skat": ["common"],
              "doppelkopf": ["common", "fourseat", "skat"],
              "schafkopf": ["common", "fourseat", "skat", "doppelkopf"]},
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
# The controllers' operations that decide (a setter that decides counts as a field write, a
# getter that works out and stores a seat's answer as a setter): views/ and tournament/ call them
# only through a flow. RunComputerAuction is a free function over a Skat controller.
DECIDING = ["EvaluateAndBid", "GetSeatReservation", "EnterBiddingPhase", "EndGame", "DeclareGame",
            "DeclareContra", "BookGame", "BookPassedGame", "SetBid", "NoteOwnBid",
            "StepComputerPlay", "PlayRestOfTrick", "PlayHumanCard", "PlayNetworkCard",
            "RunComputerAuction", "PlayComputerSeatCard", "EndBidding", "ConcedeTricks",
            "ConcedeRest", "AwardRemainingPoints", "CanClaimRest"]
# A deal's money, and the leaving's, is booked by the table's flow with the deal (BookDeal,
# LeaveDeal), never beside it.
DECIDING += ["BookPubCash", "SettleGameMoney", "SettleTableEvent", "SettlePubEventSchafkopf"]
# A deal is dealt by the line's flow (StartDeal, Deal) or by the line's operation for a deal
# given from elsewhere, never by a driver on the controller.
DECIDING += ["NewDeal"]
# The bidding rounds' steps and answers that can end a deal without play: asked of the line's
# flow only (Flow(), a TableFlow), never of its rounds (Rounds(), a rounds object), so that the
# flow books the deal a step ends unplayed.
ROUNDS_STEPS = ["EndBidding", "NameOwedSolo", "StepAfterRound", "ChooseGame",
                "HandOverCards", "ApplyRelayed", "TakeRemoteAnswer", "TakeReportedPass",
                "StartAsking"]
DECIDING += [step for step in ROUNDS_STEPS if step not in DECIDING]
DECIDING_LAYERS = ["views", "tournament"]
# A line's flow and its bidding rounds: the one door of a deal.
FLOW_TYPE = r"(?:\w*TableFlow|\w*Rounds)"
FLOW_DECLARATION = re.compile(r"(?:\b(?:const\s+)?" + FLOW_TYPE + r"\b\s*[*&]?\s*(?:const\s+)?|<\s*"
                              + FLOW_TYPE + r"\s*>\s*)(\w+)\s*(?=[;=(){},\[]|$)", re.M)
# A call that answers a flow: Flow(), TableFlow(), Rounds(), FlowOf(row).
FLOW_CALL = re.compile(r"^\w*(?:Flow|Rounds)\w*$")
# A line's bidding rounds, and a call that answers them: Rounds(), not a flow.
ROUNDS_TYPE = r"\w*Rounds"
ROUNDS_DECLARATION = re.compile(r"(?:\b(?:const\s+)?" + ROUNDS_TYPE + r"\b\s*[*&]?\s*(?:const\s+)?|<\s*"
                                + ROUNDS_TYPE + r"\s*>\s*)(\w+)\s*(?=[;=(){},\[]|$)", re.M)
ROUNDS_CALL = re.compile(r"^\w*Rounds$")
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


def view_texts(root):
    """The sources under views/ by their path below root, and the names bound to a game object
    that count in every file (the panes' members declared in the views' headers)."""
    views = os.path.join(root, "views")
    texts = {}
    for folder, _, names in os.walk(views):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(folder, name)
                with open(full, encoding="utf-8", errors="replace") as f:
                    texts[os.path.relpath(full, root).replace("\\", "/")] = f.read()
    shared = set(GAME_NAMES)
    for source, text in texts.items():
        if source.endswith(".h"):
            shared |= game_names(text)
    return texts, shared


def view_writes(root):
    """Every line under views/ that writes a game field: (source, number, line)."""
    texts, shared = view_texts(root)
    for source in sorted(texts):
        names = shared | game_names(texts[source])
        for number, line in game_writes(texts[source], names):
            yield source.replace("\\", "/"), number, line


def code_only(text):
    """The text with its comments and string literals blanked, lines kept where they were."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def flow_names(text):
    """The names a text binds to a flow or to a line's rounds."""
    names = set(FLOW_DECLARATION.findall(text))
    for match in DECLARATION.finditer(text):
        kind, name, value = match.groups()
        # auto bound to what a chain ends in: a flow (row.flow, Flow()), not what a flow answers
        # (flow.Controller()).
        if kind == "auto" and value:
            last = receiver(value, len(value.rstrip()))
            if re.fullmatch(r"\w*(?:[Ff]low|[Rr]ounds)\w*", last):
                names.add(name)
    return names


def rounds_names(text):
    """The names a text binds to a line's rounds (not to a flow)."""
    names = set(ROUNDS_DECLARATION.findall(text))
    for match in DECLARATION.finditer(text):
        kind, name, value = match.groups()
        if kind == "auto" and value:
            last = receiver(value, len(value.rstrip()))
            if re.fullmatch(r"\w*[Rr]ounds", last):
                names.add(name)
    return names


def receiver(code, end):
    """The name of the object a member call is made on, the call's text ending at end (just
    before its . or ->): the last name of the chain, a call's name, or a cast's type."""
    i = end
    # A call or an index at the end of the chain: skip to its opening bracket.
    while i > 0 and code[i - 1].isspace():
        i -= 1
    while i > 0 and code[i - 1] in ")]":
        depth = 0
        while i > 0:
            i -= 1
            if code[i] in ")]":
                depth += 1
            elif code[i] in "([":
                depth -= 1
                if depth == 0:
                    break
        while i > 0 and code[i - 1].isspace():
            i -= 1
    name = re.search(r"(\w+)\s*(?:<([^<>]*)>)?\s*$", code[:i])
    if not name:
        return ""
    if name.group(1).endswith("_cast") and name.group(2):
        return re.sub(r"[^\w]", "", name.group(2).split("::")[-1])
    return name.group(1)


def deciding_calls(text, flows, rounds=frozenset()):
    """The operation of each call of a deciding operation in text not made through a flow (a
    step of the rounds: through the flow, not its rounds)."""
    code = code_only(text)
    call = re.compile(r"(->|\.|::)?\s*\b(" + "|".join(DECIDING) + r")\s*\(")
    for match in call.finditer(code):
        joint, operation = match.group(1), match.group(2)
        before = code[:match.start()]
        if joint == "::":
            qualifier = re.search(r"(\w+)\s*$", before)
            # A member of a class of its own defined here, or a flow's operation named in full.
            if not qualifier or not re.fullmatch(GAME_TYPE, qualifier.group(1)):
                continue
            # A controller's operation named in full: the object it is asked of decides.
            joint_at = re.search(r"(->|\.)\s*\w+\s*$", before)
            if not joint_at:
                yield operation
                continue
            name = receiver(code, joint_at.start())
        elif joint:
            name = receiver(code, match.start())
        else:
            # A declaration (a type before the name) is no call; a plain call is a free
            # function over a controller or a member of the caller's own that decides.
            declared = r"\b(?!return\b|else\b|case\b|do\b|throw\b)\w+(?:\s+|\s*[*&]\s*)$"
            if re.search(declared, code[:match.start(2)]):
                continue
            yield operation
            continue
        if operation in ROUNDS_STEPS and (name in rounds or ROUNDS_CALL.match(name)):
            yield operation
            continue
        if name in flows or FLOW_CALL.match(name):
            continue
        yield operation


def deciding_counts(root):
    """{(source, operation): count} of the deciding calls under views/ and tournament/ made
    other than through a flow."""
    headers = set()
    header_rounds = set()
    texts = {}
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            source = os.path.relpath(full, root).replace("\\", "/")
            if name.endswith(".h"):
                headers |= flow_names(code_only(text))
                header_rounds |= rounds_names(code_only(text))
            if place(source)[0] in DECIDING_LAYERS:
                texts[source] = text
    counts = {}
    for source, text in sorted(texts.items()):
        flows = headers | flow_names(code_only(text))
        rounds = header_rounds | rounds_names(code_only(text))
        for operation in deciding_calls(text, flows, rounds):
            counts[(source, operation)] = counts.get((source, operation), 0) + 1
    return counts


def missing_operations(root):
    """The operations of DECIDING that no header under games/ declares any more."""
    declared = set()
    games = os.path.join(root, "games")
    for folder, _, names in os.walk(games):
        for name in names:
            if name.endswith(".h"):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    declared |= set(re.findall(r"\b(\w+)\s*\(", code_only(f.read())))
    return [operation for operation in DECIDING if operation not in declared]


# The calls of the panes that answer a game object: Skat(), Doppelkopf() ...
GAME_CALL_NAMES = {"Skat", "Doppelkopf", "Schafkopf", "FourSeat", "AsSkat", "SkatClaimGame", "Game",
                   "Controller"}


def view_game_calls(root):
    """Every call under views/ of an operation of a game object: (source, number, operation)."""
    texts, shared = view_texts(root)
    call = re.compile(r"(->|\.)\s*(\w+)\s*\(")
    for source in sorted(texts):
        code = code_only(texts[source])
        names = shared | game_names(texts[source])
        for match in call.finditer(code):
            name = receiver(code, match.start())
            if name in names or name in GAME_CALL_NAMES or re.fullmatch(GAME_TYPE, name):
                yield source, code.count("\n", 0, match.start()) + 1, match.group(2)


def read_allowed(path):
    """The operations of the allow-list: one a line; # begins a comment."""
    allowed = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#")[0].split()
            if not words:
                continue
            if len(words) != 1 or not re.fullmatch(r"\w+", words[0]):
                raise SystemExit(f"{path}:{number}: expected one operation: {line.strip()}")
            allowed.add(words[0])
    return allowed


def check_view_game_calls(root, allowed_path):
    """Prints each call of a view on a game object that the allow-list does not name; answers
    their number."""
    allowed = read_allowed(allowed_path)
    problems = 0
    for source, number, operation in view_game_calls(root):
        if operation in allowed:
            continue
        print(f"{source}:{number}: calls {operation} on a game object, which "
              f"{os.path.basename(allowed_path)} does not allow: a view sends its moves through "
              f"the line's flow; an operation that only reads goes onto the list")
        problems += 1
    if problems:
        print(f"{problems} calls of views on a game object beyond {allowed_path}")
    return problems


def read_listed(path):
    """{(source, operation): count} of the deciding-calls file: lines of a source below the
    source folder, an operation and a count; # begins a comment."""
    listed = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#")[0].split()
            if not words:
                continue
            if len(words) != 3 or not words[2].isdigit() or words[1] not in DECIDING:
                raise SystemExit(f"{path}:{number}: expected a source, one of the deciding "
                                 f"operations and a count: {line.strip()}")
            listed[(words[0], words[1])] = int(words[2])
    return listed


def check_deciding_calls(root, listed_path):
    """Prints each difference between the deciding calls and the list; answers their number."""
    problems = 0
    for operation in missing_operations(root):
        print(f"{operation}: no controller under games/ has this operation; take it off DECIDING "
              f"in {os.path.basename(__file__)}")
        problems += 1
    found = deciding_counts(root)
    listed = read_listed(listed_path)
    for key in sorted(set(found) | set(listed)):
        source, operation = key
        now, allowed = found.get(key, 0), listed.get(key, 0)
        if now > allowed:
            print(f"{source}: calls {operation} {now} times, {allowed} listed: a view or the "
                  f"director moves the deal through its line's flow, not the controller")
        elif now < allowed:
            print(f"{source}: calls {operation} {now} times, {allowed} listed: lower the count in "
                  f"{listed_path}")
        problems += now != allowed
    if problems:
        print(f"{problems} differences between the deciding calls and {listed_path}")
    return problems


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    root = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    listed_path = sys.argv[2] if len(sys.argv) >= 3 else os.path.join(here, "deciding_calls.txt")
    allowed_path = sys.argv[3] if len(sys.argv) == 4 else os.path.join(here, "view_game_calls.txt")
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
    deciding = check_deciding_calls(root, listed_path)
    calls = check_view_game_calls(root, allowed_path)
    return 1 if found or writes or deciding or calls else 0


if __name__ == "__main__":
    sys.exit(main())
