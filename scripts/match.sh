#!/usr/bin/env bash
# Builds the engine and the game libraries natively with optimisation and runs the duplicate
# match of the computer player (not a test): level 5 against random-legal seats and against
# level 0, every deal played once per seat (four times, in Skat three) with the tested seat
# moving round the table.
# The last lines are the results, one per pairing:
#   match <tested>-vs-<opponent> deals=<n> per_game=<mean> ci95=<low>..<high>
#   scripts/match.sh [--game schafkopf|doppelkopf|skat|all] [program arguments]
# --game chooses the game (default all: every game whose match is built, in the order
# Doppelkopf, Skat, Schafkopf, so that the Schafkopf lines come last). A game whose match is not
# built yet is refused. The other arguments go to the program: the deals per pairing (default
# 5000), --seed=N, --reasons, and --pair=A,B (repeatable) to play level A against level B (0 to
# 5, or random; Skat has no level 4) instead, and --ramsch, which only the Skat match takes (all
# passing plays Ramsch, its games a group of their own), e.g.
#   scripts/match.sh --game schafkopf --seed=1 --pair=5,3 --pair=3,0 2000
# A level-5 line whose edge over the table falls short of its gate makes the program, and so
# the script, exit 1 (the other games still run); bad arguments exit 2.
set -uo pipefail
source "$(dirname "$0")/common.sh"

usage() {
    echo "usage: scripts/match.sh [--game schafkopf|doppelkopf|skat|all] [DEALS] [--seed=N]" \
         "[--pair=A,B]... [--reasons] [--ramsch]" >&2
    exit 2
}

game=all
args=()
ramsch=()
while [ $# -gt 0 ]; do
    case "$1" in
    --game=*) game=${1#--game=} ;;
    --game)
        [ $# -ge 2 ] || usage
        game=$2
        shift
        ;;
    --ramsch) ramsch=(--ramsch) ;;
    *) args+=("$1") ;;
    esac
    shift
done

# The games whose duplicate match is built.
built() { [ "$1" = schafkopf ] || [ "$1" = doppelkopf ] || [ "$1" = skat ]; }

case "$game" in
all) games=(doppelkopf skat schafkopf) ;;
schafkopf | doppelkopf | skat)
    if ! built "$game"; then
        echo "match: the $game match is not built yet" >&2
        exit 2
    fi
    games=("$game")
    ;;
*)
    echo "match: unknown game '$game'" >&2
    usage
    ;;
esac

dir="$BUILD/bench"
configure_build "$dir" -DCMAKE_BUILD_TYPE=Release -DSCHAFKOPF_BENCH=ON || exit 2
# A folder configured before a game's match program was added learns of it here.
cmake -B "$dir" >/dev/null || exit 2
status=0
for g in "${games[@]}"; do
    if ! built "$g"; then
        echo "match: the $g match is not built yet; skipped" >&2
        continue
    fi
    cmake --build "$dir" -j "$JOBS" --target "${g}_match" >/dev/null || exit 2
    extra=()
    [ "$g" = skat ] && extra=("${ramsch[@]+"${ramsch[@]}"}")
    "$dir/tools/match/${g}_match" "${args[@]+"${args[@]}"}" "${extra[@]+"${extra[@]}"}"
    rc=$?
    # Bad arguments are refused by the first game already; its usage is enough.
    [ $rc -eq 2 ] && exit 2
    [ $rc -ne 0 ] && status=$rc
done
exit $status
