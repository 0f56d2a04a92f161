#!/usr/bin/env bash
# Builds the program and starts it under Wine. Without a display it starts a virtual one of
# 1280 x 1024 (room for every table size), answers the notes and closes the intro as a player
# does; with the pub story on it saves a screenshot of the foyer, at a plain table it deals the
# first hand by a click and waits until the table asks "Do you want to play?" first
# (build/screenshot.png); the program keeps running until it ends or is interrupted.
# Once the program's first window stands it prints one line per phase with its seconds.
set -uo pipefail
source "$(dirname "$0")/common.sh"
trap cleanup EXIT
trap 'exit 130' INT TERM

phase "installing"
ensure_packages || exit 2
phase "which Wine runs the program"
choose_run_build

# The player's build lives in a folder of its own (build/play-win32 or build/play-win64): the
# tests' build beside it keeps its own settings (configure_player_build, scripts/common.sh).
PLAYER_BUILD="$BUILD/play-$(basename "$RUN_BUILD")"
phase "configure"
configure_player_build "$RUN_ARCH" "$PLAYER_BUILD" || exit 2
phase "build: program and resources"
logged=$(ninja_log_lines "$PLAYER_BUILD")
# Its whole build: the program and the libraries, sounds, clips and pages it lays out (the
# target schafkopf alone leaves the resource libraries unlinked under Ninja).
build_player "$PLAYER_BUILD" || exit 2
phase_end
while read -r seconds label; do
    phase_record "  $label" "$seconds"
done < <(build_times "$PLAYER_BUILD" "$logged")

# The player's own folder: the program's files laid out afresh from the build; the player's
# saved games, preference file and anything else written there stay as they are
# (lay_out_program_folder, scripts/common.sh). The tests run the program in the build's own
# folder and leave their settings there; they never touch this one.
phase "laying out the player's folder"
PLAY_DIR="$RUN_BUILD/play"
lay_out_program_folder "$PLAYER_BUILD" "$PLAY_DIR" || exit 2

virtual=0
if [ -z "${DISPLAY:-}" ]; then
    start_player_display || exit 2
    virtual=1
    log "no display set: the program runs on the virtual display $DISPLAY (1280 x 1024)"
fi
phase "the Wine prefix"
start_wine

phase "first start, to the first window"
cd "$PLAY_DIR"
"$WINE_LOADER" ./schafkopf.exe </dev/null &
program=$!
STARTED_PIDS+=($program)
# The first window of the program that stands on the screen (Wine names its windows' class
# after the program file).
for _ in $(seq 1 3000); do
    xdotool search --onlyvisible --class 'schafkopf' >/dev/null 2>&1 && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
phase_lines

if [ $virtual -eq 1 ]; then
    if python3 "$ROOT/tools/harness/play_start.py" --display "$DISPLAY" --pictures "$PLAYER_BUILD/resources/table" \
        --screenshot "$BUILD/screenshot.png"; then
        log "screenshot saved: build/screenshot.png"
    else
        log "no screenshot: the table did not come up as expected"
    fi
fi
log "in the pub's foyer the \"Practice\" button leads to the table without stakes; a click on the table deals;"
log "Preferences > View... \"play only at table\" switches the story off from the next table (File > Close, New)."
log "how to play: a click on a card plays it; a right click or Return puts the trick away;"
log "Ctrl+H suggests a card or an answer; the Game menu deals anew (New Deal) and gives up."
log "the program runs until it is closed (or this script is interrupted)"
wait $program
status=$?
log "the program ended (exit code $status)"
exit $status
