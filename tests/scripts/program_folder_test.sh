#!/usr/bin/env bash
# The player's folder that scripts/play.sh lays out (lay_out_program_folder, scripts/common.sh):
# a second layout keeps everything the player put there and replaces only the build's own files.
# First on small made-up builds, then on the real program install of the build folder given.
# Usage: program_folder_test.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: program_folder_test.sh BUILD_DIR}
source "$(dirname "$0")/../../scripts/common.sh"
log() { :; } # the layout's notes would only clutter the test's output

work=$(mktemp -d /tmp/program-folder-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# expect_file PATH CONTENT WHAT
expect_file() {
    if [ ! -f "$1" ]; then
        fail "$3: $1 is missing"
    elif [ "$(cat "$1")" != "$2" ]; then
        fail "$3: $1 holds '$(cat "$1")', not '$2'"
    fi
}
expect_gone() {
    [ -e "$1" ] && fail "$2: $1 is still there"
}
# The one file set aside for PATH: its content, or "none".
kept_content() {
    local kept=("$1".kept-*)
    if [ ${#kept[@]} -eq 1 ] && [ -f "${kept[0]}" ]; then cat "${kept[0]}"; else echo none; fi
}
# make_build DIR NAME=CONTENT...: a made-up program install.
make_build() {
    local dir=$1 entry
    shift
    rm -rf "$dir"
    mkdir -p "$dir"
    for entry in "$@"; do
        mkdir -p "$(dirname "$dir/${entry%%=*}")"
        printf '%s' "${entry#*=}" >"$dir/${entry%%=*}"
    done
}

# --- made-up builds ---------------------------------------------------------------------------

folder="$work/play"
make_build "$work/one" "game.exe=exe 1" "Book.htm=rules 1" "SoundsEnglish/a.wav=a 1" "old.dll=old"
lay_out_files "$work/one" "$folder" || fail "first layout"
expect_file "$folder/game.exe" "exe 1" "first layout"
expect_file "$folder/SoundsEnglish/a.wav" "a 1" "first layout, sub-folder"

# What the player makes between two layouts: saved games (also in a folder of his own and one
# with the name the save dialog offers), the preference file, a sound file beside the build's,
# and a file of the build he wrote over.
printf 'my game' >"$folder/My game.dat"
printf 'sheep' >"$folder/Sheep.dat"
printf 'prefs' >"$folder/schaf.prf"
mkdir -p "$folder/Saves" && printf 'saved' >"$folder/Saves/monday.dat"
printf 'mine' >"$folder/SoundsEnglish/mine.wav"
printf 'my notes' >"$folder/Book.htm"

make_build "$work/two" "game.exe=exe 2" "Book.htm=rules 2" "SoundsEnglish/a.wav=a 2" "new.dll=new"
lay_out_files "$work/two" "$folder" || fail "second layout"
expect_file "$folder/My game.dat" "my game" "the player's saved game"
expect_file "$folder/Sheep.dat" "sheep" "the game saved under the offered name"
expect_file "$folder/schaf.prf" "prefs" "the preference file"
expect_file "$folder/Saves/monday.dat" "saved" "the player's own folder"
expect_file "$folder/SoundsEnglish/mine.wav" "mine" "the player's file in the build's folder"
expect_file "$folder/game.exe" "exe 2" "the build's program, replaced"
expect_file "$folder/SoundsEnglish/a.wav" "a 2" "the build's sound, replaced"
expect_file "$folder/new.dll" "new" "a file new in the build"
expect_gone "$folder/old.dll" "a file the build no longer makes"
expect_file "$folder/Book.htm" "rules 2" "the build's rules page where the player wrote over it"
[ "$(kept_content "$folder/Book.htm")" = "my notes" ] ||
    fail "the player's text written over the rules page is not kept beside it"

# A player's file that stands where a file new in the build goes; a file of the build that the
# player wrote over and that the build no longer makes.
printf 'my dll' >"$folder/extra.dll"
printf 'mine now' >"$folder/new.dll"
make_build "$work/three" "game.exe=exe 2" "Book.htm=rules 2" "extra.dll=extra"
lay_out_files "$work/three" "$folder" || fail "third layout"
expect_file "$folder/extra.dll" "extra" "the build's new file"
[ "$(kept_content "$folder/extra.dll")" = "my dll" ] || fail "the player's extra.dll is not kept"
expect_file "$folder/new.dll" "mine now" "a file of the build the player wrote over"
expect_gone "$folder/SoundsEnglish/a.wav" "a sound the build no longer makes"
expect_file "$folder/SoundsEnglish/mine.wav" "mine" "the player's file in the build's old folder"
expect_file "$folder/My game.dat" "my game" "the player's saved game after a third layout"

# A folder laid out before the list of the build's files existed: a file equal to the build's
# is replaced quietly, any other is kept.
old="$work/old"
make_build "$old" "game.exe=exe 0" "Book.htm=rules 2" "Sheep.dat=sheep" "schaf.prf=prefs"
lay_out_files "$work/three" "$old" || fail "layout over an old folder"
expect_file "$old/game.exe" "exe 2" "the build's program over an old folder"
[ "$(kept_content "$old/game.exe")" = "exe 0" ] || fail "an unlisted game.exe is not kept"
[ "$(kept_content "$old/Book.htm")" = none ] || fail "a file equal to the build's is set aside"
expect_file "$old/Sheep.dat" "sheep" "a saved game in an old folder"
expect_file "$old/schaf.prf" "prefs" "the preference file in an old folder"

# --- the real program --------------------------------------------------------------------------

if [ ! -f "$build/CMakeCache.txt" ]; then
    fail "$build is no build folder"
else
    play="$work/real"
    lay_out_program_folder "$build" "$play" || fail "the real layout"
    for name in schafkopf.exe Book.htm persona0.dll cards_german.dll SchafkopfSoundsEnglish.dll \
        card-decks-licence.txt; do
        [ -f "$play/$name" ] || fail "the player's folder has no $name"
    done
    compgen -G "$play/SoundsEnglish/*" >/dev/null || fail "the player's folder has no sounds"
    for name in schafkopf_harness.exe schaf.prf; do
        [ -e "$play/$name" ] && fail "the player's folder holds $name, which is no part of the program"
    done
    printf 'my game' >"$play/My game.dat"
    printf 'prefs' >"$play/schaf.prf"
    printf 'sheep' >"$play/Sheep.dat"
    lay_out_program_folder "$build" "$play" || fail "the second real layout"
    expect_file "$play/My game.dat" "my game" "a saved game after the second real layout"
    expect_file "$play/schaf.prf" "prefs" "the preference file after the second real layout"
    expect_file "$play/Sheep.dat" "sheep" "the offered save name after the second real layout"
    cmp -s "$play/schafkopf.exe" "$build/bin/schafkopf.exe" || fail "the laid-out program is not the build's"
    compgen -G "$play/*.kept-*" >/dev/null && fail "the second real layout set files aside"
fi

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the player's files survive every layout"
