#!/usr/bin/env python3
"""Runs one test program (under Wine, where given) for CTest and answers its exit code.

    run_test_program.py [EMULATOR] PROGRAM [ARGUMENTS...]

Now and then, with many Wine processes starting at once, Wine ends a new process before the
program has run at all: no output, a failed exit code, a fraction of a second. A test program
always prints its filter first, so a run without a word is started once more, and the run says
so; anything the program itself printed counts as it is.

The run ends when the program has ended, not when its output pipe closes: the first program
that opens a window while no Wine desktop runs starts the desktop process (explorer.exe
/desktop), which inherits the program's standard handles and keeps them until the last window
of the whole test run is gone.
"""
import os
import signal
import subprocess
import sys
import threading
import time

# After the program's end, what it wrote is already in the pipe: the rest is read until the
# pipe closes or stays quiet this long.
QUIET_SECONDS = 0.5


def run(command):
    """Runs the command with its output passed through as it comes; answers the exit code,
    whether it printed anything and the seconds it took."""
    started = time.monotonic()
    state = {"printed": False, "last": started}
    closed = threading.Event()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)

    # Read from the descriptor itself: a reader left blocked at the end holds no lock of a
    # buffered file that the interpreter's end would wait for.
    def pass_through():
        for chunk in iter(lambda: os.read(process.stdout.fileno(), 65536), b""):
            state["printed"] = state["printed"] or bool(chunk.strip())
            state["last"] = time.monotonic()
            sys.stdout.buffer.write(chunk)
            sys.stdout.flush()
        closed.set()

    reader = threading.Thread(target=pass_through, daemon=True)
    reader.start()
    code = process.wait()
    ended = time.monotonic()
    while not closed.wait(0.05):
        if time.monotonic() - max(state["last"], ended) >= QUIET_SECONDS:
            print("(The test program has ended; a process it started still holds its output, "
                  "and is not waited for.)", flush=True)
            break
    return code, state["printed"], ended - started


def describe_end(code):
    """A line that says how a failed run ended: the exit code as Windows gives it (an exception
    code reads best in hex), or the signal that ended the process."""
    if code < 0:
        try:
            name = signal.Signals(-code).name
        except ValueError:
            name = f"signal {-code}"
        return f"The test program was ended by {name}."
    return f"The test program ended with exit code {code} (0x{code:X})."


def main():
    command = sys.argv[1:]
    code, printed, seconds = run(command)
    if code != 0 and not printed and seconds < 5:
        print(f"The test program ended after {seconds:.2f} s without a word (exit code {code}): "
              "Wine did not start it. Started again.", flush=True)
        code, printed, seconds = run(command)
    if code != 0:
        print(describe_end(code), flush=True)
    return code


if __name__ == "__main__":
    exit_code = main()
    sys.stdout.flush()
    # Without waiting for a reader still blocked on a pipe another process holds.
    os._exit(exit_code)
