#!/usr/bin/env bash
# Builds the engine and the four-player library natively with optimisation and runs the
# card-play benchmarks (fixed seed; not tests): first the Doppelkopf one
# (tools/bench/bench_doppelkopf.cpp), which prints doppelkopf_card_choice_us,
# doppelkopf_deal_us (median and 99th percentile, deal to settlement), doppelkopf_deals_per_s,
# doppelkopf_random_deal_us and doppelkopf_deal_ratio (as below, for its deals), then the
# Schafkopf one (tools/bench/bench_schafkopf.cpp), whose Skat lines come first (among them
# skat_random_deal_us and skat_deal_ratio). The last three lines are its figures: card_choice_us, deal_us (median and 99th percentile in microseconds)
# and deals_per_s. The two lines before them hold random_deal_us (the median deal of the same
# deals with four random-legal seats) and deal_ratio (the computer's median deal over it).
# Every time is the fastest of several passes over the same deals. Arguments: the number of
# deals (default 5000; 2000 for Doppelkopf) and of passes (default 3), for both.
#
# scripts/bench.sh --series [DEALS] is the soak of the headless computer series instead (not
# part of the test run): every option set of the series test plays DEALS seeded deals
# (default 5000), each card checked against the reference rules, and each set prints its
# fall-back report by game group, phase, role and routine. The option sets cover the three
# partnership modes (German call, two-card partners, fixed partners), Ramsch and Leaster.
# Then the Doppelkopf series plays DEALS deals per option set at the table controller (each
# card, trick, announcement and bill held against the references); it prints how often each
# path was taken and asserts every one was reached.
set -uo pipefail
source "$(dirname "$0")/common.sh"

dir="$BUILD/bench"
configure_build "$dir" -DCMAKE_BUILD_TYPE=Release -DSCHAFKOPF_BENCH=ON || exit 2
if [ "${1:-}" = "--series" ]; then
    per_set=${2:-5000}
    case $per_set in
        '' | *[!0-9]* | 0)
            echo "usage: scripts/bench.sh --series [DEALS per option set]" >&2
            exit 2
            ;;
    esac
    cmake --build "$dir" -j "$JOBS" --target games_tests >/dev/null || exit 2
    sets=$(grep -c '^    add(\[' "$ROOT/tests/games/schafkopf/SchafkopfSeriesTest.cpp")
    # The test shares the deals out over its option sets, one more each.
    total=$(((per_set - 1) * sets))
    [ "$total" -gt 0 ] || total=1
    SCHAFKOPF_SERIES_DEALS=$total SCHAFKOPF_SERIES_REPORT=1 \
        "$dir/tests/games_tests" --gtest_filter='SchafkopfSeries.ComputerSeriesOverEveryOptionSetKeepTheRules'
    schafkopf_status=$?
    DOPPELKOPF_SERIES_DEALS=$per_set \
        "$dir/tests/games_tests" --gtest_filter='DoppelkopfControllerSeries.*'
    doppelkopf_status=$?
    [ $schafkopf_status -ne 0 ] && exit $schafkopf_status
    exit $doppelkopf_status
fi
cmake --build "$dir" -j "$JOBS" --target doppelkopf_bench schafkopf_bench >/dev/null || exit 2
"$dir/tools/bench/doppelkopf_bench" "$@" || exit $?
"$dir/tools/bench/schafkopf_bench" "$@"
