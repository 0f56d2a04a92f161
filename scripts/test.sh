#!/usr/bin/env bash
# Builds everything and runs every test: all test programs under Wine on a virtual display, and
# beside them the portable code natively with the sanitizers. Ends with one line per phase and its seconds,
# then CTest's summary of the tests under Wine; exits with CTest's code (the native run's when
# only that failed, 2 when a build failed). Arguments go to both CTest runs (e.g. -R Handles to run some tests only).
set -uo pipefail
source "$(dirname "$0")/common.sh"
trap cleanup EXIT

# The 32-bit product beside the 64-bit tests' build is compiled file by file: a file that
# compiles only beside its neighbours in a unity batch (an include it lacks) fails the run too.
build_product() { WINDOWS_TESTS=OFF build_windows i686 "$WIN_BUILD"; }

phase "installing"
ensure_packages || exit 2
phase "native build (sanitizers)"
build_native || exit 2
choose_run_build
if [ "$RUN_ARCH" = i686 ]; then
    phase "Windows build (32-bit)"
    WINDOWS_UNITY=ON build_windows i686 "$WIN_BUILD" || exit 2
else
    # The tests run from the 64-bit build. The 32-bit product is built too, without test
    # programs, so that a compile error in it still fails the run; it builds beside the tests,
    # at the lowest priority: the tests under Wine mostly wait, and it takes the time they leave.
    phase "Windows build (64-bit, tests)"
    WINDOWS_UNITY=ON build_windows "$RUN_ARCH" "$RUN_BUILD" || exit 2
    start_beside product "$BUILD/win32-product.log" 19 build_product
fi

# The native tests run beside the tests under Wine, which leave a part of every core idle while
# they wait for windows, timers and sounds; slightly below the normal priority, so that those
# waits stay short.
native_tests() { cd "$NATIVE_BUILD" && ctest --output-on-failure -j "$JOBS" --timeout 900 "$@"; }
native_log="$BUILD/ctest-native.log"
start_beside native "$native_log" 5 native_tests "$@"

phase "tests under Wine"
# A test program without a time-out of its own may take a few minutes on two busy cores; the
# time-out is only there to end one that hangs.
start_display || exit 2
start_wine
# The test programs' windows are shown and hidden thousands of times.
unmanaged_windows $(cd "$RUN_BUILD/tests" && ls -- *_tests.exe 2>/dev/null)
log "tests under Wine on display $DISPLAY, $WINE_JOBS at once"
wine_log="$BUILD/ctest-wine.log"
(cd "$RUN_BUILD" && ctest --output-on-failure -j "$WINE_JOBS" --timeout 900 "$@") | tee "$wine_log"
wine_status=${PIPESTATUS[0]}

phase "waiting for the native tests"
finish_beside native "native tests (beside the tests)"
native_status=$?

product_status=0
if [ "$RUN_ARCH" != i686 ]; then
    phase "waiting for the 32-bit product"
    finish_beside product "32-bit product (beside the tests)"
    product_status=$?
fi

# The figures, then CTest's summary again, so that the run ends with it.
echo
phase_lines
echo
echo "native tests: $(grep -m1 'tests passed, ' "$native_log" || echo 'no summary')"
sed -n '/tests passed, /,$p' "$wine_log"
if [ $native_status -ne 0 ]; then
    echo "native tests failed (their log: $native_log):" >&2
    sed -n '/tests passed, /,$p' "$native_log" >&2
fi
if [ $product_status -ne 0 ]; then
    echo "the 32-bit product did not build (its log: $BUILD/win32-product.log):" >&2
    tail -n 40 "$BUILD/win32-product.log" >&2
    exit 2
fi
[ $wine_status -ne 0 ] && exit $wine_status
exit $native_status
