# Shared by play.sh and test.sh: installs what is missing, builds, and runs Wine on a
# display of its own. Everything lives below build/ (the Wine prefix too), and at the end
# exactly the processes started here are stopped.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# SCHAFKOPF_BUILD puts a whole build (and its Wine prefix) elsewhere, e.g. one per developer.
BUILD="${SCHAFKOPF_BUILD:-$ROOT/build}"
WIN_BUILD="$BUILD/win32"
NATIVE_BUILD="$BUILD/native"
# Tests under Wine mostly wait (for windows, timers, sounds at their real pace): one uses about
# 0.4 of a core. So the Wine phase runs as many at once as there are cores but at least four,
# which halves it on two cores. A JOBS given by the caller (a machine shared with other builds)
# limits it as it limits the builds; WINE_JOBS sets it outright.
if [ -z "${WINE_JOBS:-}" ]; then
    if [ -n "${JOBS:-}" ]; then
        WINE_JOBS=$JOBS
    else
        WINE_JOBS=$(nproc 2>/dev/null || echo 2)
        [ "$WINE_JOBS" -lt 4 ] && WINE_JOBS=4
    fi
fi
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

PACKAGES=(g++ g++-mingw-w64-i686 binutils-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
          wine wine32:i386 wine64 xvfb googletest cmake make
          fonts-liberation librsvg2-bin kdegames-card-data-kf5 imagemagick x11-utils python3 xdotool
          espeak-ng sox pulseaudio ccache python3-xlib ninja-build)

log() { printf '== %s\n' "$*"; }

# Phase timing: phase NAME starts a phase (and ends the one before); phase_lines prints one
# line per phase with its seconds.
PHASE_NAMES=()
PHASE_SECONDS=()
PHASE_STARTED=""
phase() {
    phase_end
    PHASE_NAMES+=("$1")
    PHASE_STARTED=$SECONDS
    log "$1"
}
phase_end() {
    [ -n "$PHASE_STARTED" ] && PHASE_SECONDS+=($((SECONDS - PHASE_STARTED)))
    PHASE_STARTED=""
}
# phase_record LABEL SECONDS: a phase measured elsewhere (work that ran beside the others).
phase_record() {
    PHASE_NAMES+=("$1")
    PHASE_SECONDS+=("$2")
}
phase_lines() {
    phase_end
    local i
    for i in "${!PHASE_NAMES[@]}"; do
        printf 'phase %-32s %5d s\n' "${PHASE_NAMES[$i]}" "${PHASE_SECONDS[$i]}"
    done
}

# Work beside the phases, at a lower priority: start_beside NAME LOG NICENESS COMMAND... runs
# the command (a function too) in the background with its output in LOG, in a process group of
# its own that cleanup stops; finish_beside NAME LABEL waits for it, ends the current phase, records
# LABEL as a phase of the work's whole time and answers its exit code.
declare -A BESIDE_PIDS=() BESIDE_STARTED=()
STARTED_GROUPS=()
start_beside() {
    local name=$1 output=$2 niceness=$3
    shift 3
    set -m
    ( renice -n "$niceness" "$BASHPID" >/dev/null; "$@" ) >"$output" 2>&1 &
    BESIDE_PIDS[$name]=$!
    set +m
    BESIDE_STARTED[$name]=$SECONDS
    STARTED_GROUPS+=("${BESIDE_PIDS[$name]}")
    log "$name: started beside the tests (its output: $output)"
}
finish_beside() {
    local name=$1 label=$2 status=0
    wait "${BESIDE_PIDS[$name]}" || status=$?
    phase_end
    PHASE_NAMES+=("$label")
    PHASE_SECONDS+=($((SECONDS - BESIDE_STARTED[$name])))
    return $status
}

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# One question to dpkg for all of them (one each costs seconds at every start); a name it
# answers differently (an architecture left out) is asked on its own.
missing_packages() {
    local p installed
    installed=$(dpkg-query -W -f='${binary:Package} ${Status}\n' "$@" 2>/dev/null |
        awk '/ install ok installed$/ { print $1 }')
    for p in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"$p"$'\n'* ]] || package_installed "$p" || printf '%s\n' "$p"
    done
}

# install_packages PACKAGE...: installs those of them that are missing (as root).
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages (${missing[*]}): run this script as root once." >&2
        exit 2
    fi
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ensure_packages() {
    install_packages "${PACKAGES[@]}"
}

# Runs a tiny i686 Windows program (tools/harness/wine_probe.c, answering 42) under Wine, in a
# prefix of its own so that the prefixes of the test runs are set up only by start_wine.
# Prints what Wine said and answers the program's exit code.
run_wine_probe() {
    local dir="$BUILD/wine-probe"
    mkdir -p "$dir"
    if [ ! -f "$dir/probe.exe" ] || [ "$ROOT/tools/harness/wine_probe.c" -nt "$dir/probe.exe" ]; then
        i686-w64-mingw32-gcc-posix -O2 -s -o "$dir/probe.exe" "$ROOT/tools/harness/wine_probe.c" || return 1
    fi
    local status=0
    WINEPREFIX="$dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME="$dir" \
        timeout 300 wine "$dir/probe.exe" </dev/null 2>&1 || status=$?
    WINEPREFIX="$dir/prefix" wineserver -k >/dev/null 2>&1 || true
    return $status
}

# The program is a 32-bit Windows program. Some kernels run no 32-bit code at all: Wine's
# 32-bit loader then fails with "Exec format error". Only there the same sources are also
# built as a 64-bit Windows program, which 64-bit Wine runs, and that build is the one run.
# Any other failure of the probe stops the script: it is no reason to leave the product.
# SCHAFKOPF_RUN_ARCH=x86_64 takes the 64-bit way on any machine (to try it where 32-bit
# programs run).
choose_run_build() {
    # Without the 32-bit Wine the probe would fail for a reason that is easily mended.
    install_packages wine32:i386
    local seen status=0
    if [ "${SCHAFKOPF_RUN_ARCH:-}" = x86_64 ]; then
        seen="Exec format error (SCHAFKOPF_RUN_ARCH=x86_64)"
    else
        seen=$(run_wine_probe) || status=$?
    fi
    if [ $status -eq 42 ]; then
        RUN_ARCH=i686
        RUN_BUILD="$WIN_BUILD"
        WINE_LOADER=wine
    elif grep -q 'Exec format error' <<<"$seen"; then
        RUN_ARCH=x86_64
        RUN_BUILD="$BUILD/win64"
        WINE_LOADER=/usr/lib/wine/wine64
        log "this machine runs no 32-bit programs: running the 64-bit build of the same sources"
        log "(the 32-bit Wine said: $(grep -m1 'Exec format error' <<<"$seen"))"
    else
        echo "A 32-bit test program did not run under Wine (exit code $status):" >&2
        printf '%s\n' "$seen" >&2
        exit 2
    fi
}

# A build folder is configured whenever it holds no generated build files: a configure that
# failed or was interrupted leaves a cache but no Makefile, and would break every later
# build. Its leftovers are cleared so that values from the broken run do not stick.
# configure_build DIR [cmake arguments]
configure_build() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeFiles/Makefile.cmake" ] || [ -f "$dir/build.ninja" ]; then
        return 0
    fi
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
}

# build_windows ARCH BUILD_DIR [cmake --build arguments]
# With WINDOWS_TESTS=OFF the build holds the program and its libraries only, no test program.
# WINDOWS_UNITY=ON compiles the subsystems in unity batches, as the player's program is compiled
# (configure_player_build): the tests then run the code as the player gets it.
build_windows() {
    local arch=$1 dir=$2 tests=${WINDOWS_TESTS:-ON} unity=${WINDOWS_UNITY:-OFF}
    shift 2
    configure_build "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$arch-w64-mingw32.cmake" \
        -DSCHAFKOPF_TESTS="$tests" -DSCHAFKOPF_UNITY_SUBSYSTEMS="$unity" || return 1
    if ! grep -qx "SCHAFKOPF_TESTS:BOOL=$tests" "$dir/CMakeCache.txt" ||
        ! grep -qx "SCHAFKOPF_UNITY_SUBSYSTEMS:BOOL=$unity" "$dir/CMakeCache.txt"; then
        cmake -B "$dir" -DSCHAFKOPF_TESTS="$tests" -DSCHAFKOPF_UNITY_SUBSYSTEMS="$unity" \
            >/dev/null || return 1
    fi
    cmake --build "$dir" -j "$JOBS" "$@"
}

# The player's build (scripts/play.sh), in a folder of its own beside the tests' builds so that
# neither flips the other's settings: the program and what it lays out only (no test folder is
# configured), compiled in unity batches of eight files (less than half the compiler time of
# file by file: the Windows and standard headers are read once a batch) at the tests' -O2 but
# without debug information, and linked without symbols (CMAKE_BUILD_TYPE=Release,
# CMakeLists.txt). Ninja builds it where it is installed: it runs the resource generators
# beside the compiler and logs each one's time. A player's build folder configured file by
# file by an older script is switched over once.
# configure_player_build ARCH DIR; build_player DIR [cmake --build arguments]
configure_player_build() {
    local arch=$1 dir=$2 generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    configure_build "$dir" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$arch-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DSCHAFKOPF_TESTS=OFF -DSCHAFKOPF_UNITY_SUBSYSTEMS=ON || return 1
    if ! grep -qx "SCHAFKOPF_UNITY_SUBSYSTEMS:BOOL=ON" "$dir/CMakeCache.txt"; then
        cmake -B "$dir" -DSCHAFKOPF_UNITY_SUBSYSTEMS=ON >/dev/null || return 1
    fi
}
build_player() {
    local dir=$1
    shift
    cmake --build "$dir" -j "$JOBS" "$@"
}

# build_times DIR FROM_LINE: what a Ninja build of DIR spent since line FROM_LINE of its log
# (.ninja_log: start and end in milliseconds, the output), as "SECONDS LABEL" lines: each
# resource generator's own time (they run beside the compiler) and the span from the first
# compile to the last link.
build_times() {
    local log="$1/.ninja_log" from=$2
    [ -f "$log" ] || return 0
    tail -n "+$((from + 1))" "$log" | awk -F'\t' '
        /^#/ || $4 ~ /^\// { next }
        $4 ~ /\.(obj|o|a|exe|dll)$/ {
            if (first == "" || $1 < first) first = $1
            if ($2 > last) last = $2
            compiled++
            next
        }
        $4 ~ /resources\/[^\/]*\.stamp$|\.ico$|pairings\.rc$|licence\.txt$|Book\.htm$/ {
            name = $4
            sub(/.*\//, "", name)
            sub(/\.stamp$/, "", name)
            printf "%d generating %s\n", ($2 - $1 + 500) / 1000, name
        }
        END {
            if (compiled) printf "%d compiling and linking (%d steps)\n", (last - first + 500) / 1000, compiled
        }'
}

# ninja_log_lines DIR: the lines of DIR's Ninja log so far (0 without one).
ninja_log_lines() {
    if [ -f "$1/.ninja_log" ]; then wc -l <"$1/.ninja_log"; else echo 0; fi
}

# The sanitizer build exists for its tests: its subsystems compile in unity batches.
build_native() {
    configure_build "$NATIVE_BUILD" -DSCHAFKOPF_SANITIZE=ON -DSCHAFKOPF_UNITY_SUBSYSTEMS=ON ||
        return 1
    if ! grep -qx "SCHAFKOPF_UNITY_SUBSYSTEMS:BOOL=ON" "$NATIVE_BUILD/CMakeCache.txt"; then
        cmake -B "$NATIVE_BUILD" -DSCHAFKOPF_UNITY_SUBSYSTEMS=ON >/dev/null || return 1
    fi
    cmake --build "$NATIVE_BUILD" -j "$JOBS"
}

# The player's folder (scripts/play.sh): the program's files as the build installs them
# (component "program") beside whatever the player keeps there: saved games, the preference
# file, anything written through the save dialog. Nothing of the player's is ever deleted or
# overwritten: the folder's list .program-files (sha256sum lines) names the files the last
# layout put there, and only a listed file that still has its checksum is the build's to
# replace or remove. Any other file standing where the build's goes is moved aside to
# "NAME.kept-TIME" (the program's own file must be there) and named in the log.
PROGRAM_FILE_LIST=.program-files

# lay_out_program_folder BUILD_DIR FOLDER: installs the build's program into BUILD_DIR/program
# (its own, emptied first) and lays that out into FOLDER.
lay_out_program_folder() {
    local build=$1 folder=$2 staged="$1/program"
    rm -rf "$staged"
    cmake --install "$build" --prefix "$staged" --component program >/dev/null || return 1
    lay_out_files "$staged" "$folder"
}

# lay_out_files SOURCE FOLDER: every file below SOURCE into FOLDER at the same relative path
# (hard links where the file system allows, else copies), with the rules above.
lay_out_files() {
    local source=$1 folder=$2 path target
    local list="$folder/$PROGRAM_FILE_LIST"
    mkdir -p "$folder" || return 1
    local had_list=0
    [ -f "$list" ] && had_list=1
    # The last layout's files that are still as it left them go.
    if [ $had_list -eq 1 ]; then
        (cd "$folder" && sha256sum --check "$PROGRAM_FILE_LIST" 2>/dev/null |
            sed -n 's/: OK$//p' | tr '\n' '\0' | xargs -0 -r rm -f --)
        # Folders the last layout made and that are empty now, the deepest first.
        sed -e 's/^[0-9a-f]*  //' "$list" |
            awk -F/ '{ p = $1; for (i = 2; i < NF; i++) { p = p "/" $i; print p } }' |
            sort -ru | while IFS= read -r path; do
                rmdir "$folder/$path" 2>/dev/null
            done
        rm -f "$list"
    fi
    # Whatever still stands where a file or folder of the build goes is the player's.
    local files=() folders=()
    mapfile -t -d '' files < <(cd "$source" && find . -type f -print0 | sort -z)
    mapfile -t -d '' folders < <(cd "$source" && find . -mindepth 1 -type d -print0 | sort -z)
    for path in "${folders[@]}"; do
        target="$folder/${path#./}"
        if { [ -e "$target" ] || [ -L "$target" ]; } && { [ -L "$target" ] || [ ! -d "$target" ]; }; then
            set_aside "$target" || return 1
        fi
    done
    for path in "${files[@]}"; do
        target="$folder/${path#./}"
        [ -e "$target" ] || [ -L "$target" ] || continue
        # A folder laid out before the list existed: the build's own file, unchanged.
        if [ $had_list -eq 0 ] && [ -f "$target" ] && cmp -s "$source/$path" "$target"; then
            rm -f "$target"
            continue
        fi
        set_aside "$target" || return 1
    done
    if ! cp -al "$source/." "$folder/" 2>/dev/null; then
        cp -a "$source/." "$folder/" || return 1
    fi
    (cd "$source" && printf '%s\0' "${files[@]}" | xargs -0 -r sha256sum) >"$list.new" &&
        mv "$list.new" "$list"
}

# set_aside PATH: renames a file (or folder) of the player's out of the build's way.
set_aside() {
    local kept
    kept="$1.kept-$(date +%Y%m%d-%H%M%S)"
    local n=1
    while [ -e "$kept" ]; do
        kept="$1.kept-$(date +%Y%m%d-%H%M%S)-$n"
        n=$((n + 1))
    done
    mv "$1" "$kept" || return 1
    log "kept your $(basename "$1") as $(basename "$kept"): the program's own file goes there"
}

STARTED_PIDS=()
WINE_STARTED=0
SOUND_DIR=""

cleanup() {
    local pid
    if [ "$WINE_STARTED" -eq 1 ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    for pid in "${STARTED_GROUPS[@]}"; do
        kill -- "-$pid" >/dev/null 2>&1 || true
    done
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" >/dev/null 2>&1 || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "$SOUND_DIR" ] && rm -rf "$SOUND_DIR"
    return 0
}

# A display of our own: the first free number from 90 on; the argument is its size (1024x768
# unless given).
start_display() {
    local n geometry=${1:-1024x768}
    for n in $(seq 90 199); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            Xvfb ":$n" -screen 0 "${geometry}x24" -nolisten tcp >/dev/null 2>&1 &
            STARTED_PIDS+=($!)
            export DISPLAY=":$n"
            for _ in $(seq 1 50); do
                [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$!" 2>/dev/null && return 0
                kill -0 "$!" 2>/dev/null || break  # taken meanwhile: try the next number
                sleep 0.1
            done
        fi
    done
    echo "no free display number" >&2
    return 1
}

# The player's display of our own (scripts/play.sh, when none is set): 1280 x 1024, room for
# every table size. No window manager runs there, so the window-state keeper answers for one
# (tools/harness/window_states.py, as on the real-input runs' screens): Wine then shows and hides
# the program's boxes, dialogs and windows at once. Without it Wine waits two seconds for a
# window manager's answer each time: a box answered, the Open dialog closed, and the quit's
# windows one after another stood frozen on the screen for seconds.
start_player_display() {
    start_display 1280x1024 || return 1
    local python=/usr/bin/python3 answer
    [ -x "$python" ] || python=python3
    answer=$(mktemp) || return 1
    "$python" "$ROOT/tools/harness/window_states.py" >"$answer" 2>/dev/null &
    STARTED_PIDS+=($!)
    for _ in $(seq 1 100); do
        if grep -q '^ready$' "$answer"; then
            rm -f "$answer"
            return 0
        fi
        kill -0 "$!" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$answer"
    log "no window-state keeper on the display: every box or window the program hides waits two seconds"
    return 0
}

# A sound server of our own whose only output is a null sink: it plays nothing aloud but takes
# the samples at the pace of a real sound card, so a sound lasts as long as its samples (ALSA's
# null device, the fallback, swallows them as fast as they come). Wine's audio driver for
# PulseAudio finds it through PULSE_SERVER. The socket lies in a short folder of its own
# (a socket path has at most 107 bytes). Without it the sound tests that need the real pace
# skip.
start_sound_output() {
    command -v pulseaudio >/dev/null || { log "no pulseaudio: sounds play without their pace"; return 0; }
    SOUND_DIR=$(mktemp -d /tmp/schafkopf-sound.XXXXXX) || return 0
    HOME="$HOME" XDG_RUNTIME_DIR="$SOUND_DIR" PULSE_RUNTIME_PATH="$SOUND_DIR" \
        pulseaudio -n --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 \
        --log-target=stderr \
        -L "module-native-protocol-unix socket=$SOUND_DIR/native auth-anonymous=1" \
        -L "module-null-sink sink_name=quiet" </dev/null >/dev/null 2>&1 &
    STARTED_PIDS+=($!)
    for _ in $(seq 1 50); do
        if [ -S "$SOUND_DIR/native" ]; then
            export PULSE_SERVER="unix:$SOUND_DIR/native"
            return 0
        fi
        kill -0 "$!" 2>/dev/null || break
        sleep 0.1
    done
    log "the sound server did not start: sounds play without their pace"
    return 0
}

# Wine with its own prefix and home below build/, quiet, without the Mono and Gecko offers;
# the server and its services are warmed up with their output away from the caller's pipes.
start_wine() {
    export WINEPREFIX="$BUILD/wineprefix-$RUN_ARCH"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export HOME="$BUILD/home"
    mkdir -p "$HOME"
    # Without the sound server Wine's sound goes to ALSA's null device: playback works, but
    # faster than the samples last.
    [ -f "$HOME/.asoundrc" ] || printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
    start_sound_output
    WINE_STARTED=1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        log "creating the Wine prefix"
        "$WINE_LOADER" wineboot -i </dev/null >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
        # Metric-compatible faces for the two fonts the program draws with.
        "$WINE_LOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f </dev/null >/dev/null 2>&1
        "$WINE_LOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ /d 'Liberation Mono' /f </dev/null >/dev/null 2>&1
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    wineserver -p </dev/null >/dev/null 2>&1 &
    "$WINE_LOADER" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# unmanaged_windows PROGRAM.exe...: Wine leaves the named programs' windows to no window
# manager. On a display without one, Wine otherwise waits two seconds for the window manager's
# answer each time such a window is shown or hidden; the programs' own rectangles stay the same.
unmanaged_windows() {
    local name file
    file=$(mktemp --suffix=.reg /tmp/schafkopf-unmanaged.XXXXXX) || return 1
    printf 'REGEDIT4\n\n' >"$file"
    for name in "$@"; do
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s\\X11 Driver]\n"Managed"="N"\n\n' \
            "$name" >>"$file"
    done
    "$WINE_LOADER" regedit /S "Z:${file//\//\\}" </dev/null >/dev/null 2>&1 || true
    rm -f "$file"
}
