#!/usr/bin/env bash
# The seconds scripts/play.sh prints for its build (build_times, scripts/common.sh), read from a
# made-up Ninja log: each resource generator's own time, the compiling's span from the first
# compile to the last link, only the lines of this build, and every step once although Ninja
# logs a step's outputs by both their relative and their absolute path.
set -uo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

work=$(mktemp -d /tmp/build-times-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"
        echo "  expected: $(printf '%s' "$2" | tr '\n' '|')"
        echo "  got:      $(printf '%s' "$3" | tr '\n' '|')"
        failures=$((failures + 1))
    fi
}

# start, end (milliseconds), mtime, output, hash: one earlier build, then this one.
{
    printf '# ninja log v5\n'
    printf '0\t90000\t0\tresources/deck1.stamp\tx\n'
    printf '0\t5000\t0\tsrc/CMakeFiles/engine.dir/engine/Old.cpp.obj\tx\n'
    printf '100\t61400\t0\tresources/deck1.stamp\tx\n'
    printf '100\t61400\t0\t/abs/build/resources/deck1.stamp\tx\n'
    printf '100\t61400\t0\tresources/deck1.rc\tx\n'
    printf '200\t2700\t0\tresources/program.ico\tx\n'
    printf '300\t152800\t0\tresources/english_sounds.stamp\tx\n'
    printf '400\t3000\t0\tsrc/CMakeFiles/platform.dir/platform/A.cpp.obj\tx\n'
    printf '2500\t4000\t0\tsrc/CMakeFiles/platform.dir/platform/B.cpp.obj\tx\n'
    printf '4000\t90000\t0\tsrc/libplatform.a\tx\n'
    printf '90000\t120600\t0\tbin/schafkopf.exe\tx\n'
    printf '120600\t121000\t0\tbin/card-decks-licence.txt\tx\n'
} >"$work/.ninja_log"

expect "the times of the build after the log's first three lines" \
"61 generating deck1
3 generating program.ico
153 generating english_sounds
0 generating card-decks-licence.txt
120 compiling and linking (4 steps)" "$(build_times "$work" 3)"

expect "a build that ran nothing" "" "$(build_times "$work" "$(ninja_log_lines "$work")")"
expect "a folder without a Ninja log" "" "$(build_times "$work/none" 0)"
expect "the lines of a folder without a Ninja log" "0" "$(ninja_log_lines "$work/none")"

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the build's phases are read right"
