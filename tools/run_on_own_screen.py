#!/usr/bin/env python3
"""Runs a test program under Wine on a virtual screen of its own, in a copy of the test run's
Wine prefix with a Wine server of its own: for test cases that move the real pointer and press
real keys, so that they take no window of the tests beside them and theirs take none of their
input.

    run_on_own_screen.py --wine WINE --work DIR [--screen 1024x768] -- PROGRAM [ARGUMENTS...]

The program runs in its own folder. Its output goes to this script's output and its exit code
is this script's. At the end the Wine server and the screen are stopped.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

QUIET = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", required=True, help="the Wine loader")
    parser.add_argument("--work", required=True, help="a folder for the prefix copy")
    parser.add_argument("--screen", default="1024x768", help="the virtual screen's size")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- PROGRAM [ARGUMENTS...]")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")
    source = os.environ.get("WINEPREFIX")
    if not source or not os.path.isfile(os.path.join(source, "system.reg")):
        sys.exit("WINEPREFIX names no Wine prefix: run the tests through scripts/test.sh")
    os.makedirs(args.work, exist_ok=True)
    screen = th.own_screen(args.screen)
    try:
        env = dict(os.environ, WINEPREFIX=th.copy_prefix(source, args.work))
        # The server and its services start with their output away from the caller's pipes (a
        # service holding the test runner's pipe would keep it waiting).
        server = subprocess.Popen(["wineserver", "-p"], env=env, **QUIET)
        try:
            program = os.path.abspath(command[0])
            result = subprocess.run([args.wine, program] + command[1:], env=env, cwd=os.path.dirname(program),
                                    stdin=subprocess.DEVNULL)
            return result.returncode
        finally:
            subprocess.run(["wineserver", "-k"], env=env, **QUIET)
            server.wait()
    finally:
        screen.terminate()
        screen.wait()


if __name__ == "__main__":
    sys.exit(main())
