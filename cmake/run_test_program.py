#!/usr/bin/env python3
"""Runs one test program (under Wine, where given) for CTest and answers its exit code.

    run_test_program.py [EMULATOR] PROGRAM [ARGUMENTS...]

Now and then, with many Wine processes starting at once, Wine ends a new process before the
program has run at all: no output, a failed exit code, a fraction of a second. A test program
always prints its filter first, so a run without a word is started once more, and the run says
so; anything the program itself printed counts as it is.
"""
import subprocess
import sys
import time


def run(command):
    """Runs the command with its output passed through as it comes; answers the exit code,
    whether it printed anything and the seconds it took."""
    started = time.monotonic()
    printed = False
    with subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT) as process:
        for chunk in iter(lambda: process.stdout.read1(65536), b""):
            printed = printed or bool(chunk.strip())
            sys.stdout.buffer.write(chunk)
            sys.stdout.flush()
    return process.returncode, printed, time.monotonic() - started


def main():
    command = sys.argv[1:]
    code, printed, seconds = run(command)
    if code != 0 and not printed and seconds < 5:
        print(f"The test program ended after {seconds:.2f} s without a word (exit code {code}): "
              "Wine did not start it. Started again.", flush=True)
        code, printed, seconds = run(command)
    return code


if __name__ == "__main__":
    sys.exit(main())
