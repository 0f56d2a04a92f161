#!/usr/bin/env python3
"""Runs a test program under Wine apart from the tests beside it: in a copy of the test run's
Wine prefix with a Wine server of its own, and as asked on a virtual screen of its own or with
Wine's audio switched off.

    run_apart.py --wine WINE --work DIR [--screen 1024x768] [--audio-off] -- PROGRAM [ARGS...]

--screen: for test cases that move the real pointer, press real keys or look at the active
window, so that they take no window of the tests beside them and theirs take none of their
input or activation.
--audio-off: as on a machine without any sound output; the copy's audio driver list is empty
(HKCU\\Software\\Wine\\Drivers, Audio = ""), so the tests beside it keep their sound. The
program then sees SCHAFKOPF_AUDIO_OFF=1, so a test meant for this run fails rather than passes
quietly when the audio was not switched off after all.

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
    parser.add_argument("--screen", default="", help="a virtual screen of this size, e.g. 1024x768")
    parser.add_argument("--audio-off", action="store_true", help="Wine's audio switched off")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- PROGRAM [ARGUMENTS...]")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")
    source = os.environ.get("WINEPREFIX")
    if not source or not os.path.isfile(os.path.join(source, "system.reg")):
        sys.exit("WINEPREFIX names no Wine prefix: run the tests through scripts/test.sh")
    os.makedirs(args.work, exist_ok=True)
    screen = th.own_screen(args.screen) if args.screen else None
    try:
        env = dict(os.environ, WINEPREFIX=th.copy_prefix(source, args.work))
        if args.audio_off:
            env["SCHAFKOPF_AUDIO_OFF"] = "1"
        # The server and its services start with their output away from the caller's pipes (a
        # service holding the test runner's pipe would keep it waiting).
        server = subprocess.Popen(["wineserver", "-p"], env=env, **QUIET)
        try:
            if args.audio_off:
                subprocess.run([args.wine, "reg", "add", "HKCU\\Software\\Wine\\Drivers", "/v",
                                "Audio", "/t", "REG_SZ", "/d", "", "/f"],
                               env=env, check=True, timeout=300, **QUIET)
            program = os.path.abspath(command[0])
            result = subprocess.run([args.wine, program] + command[1:], env=env,
                                    cwd=os.path.dirname(program), stdin=subprocess.DEVNULL)
            return result.returncode
        finally:
            subprocess.run(["wineserver", "-k"], env=env, **QUIET)
            server.wait()
    finally:
        if screen:
            screen.terminate()
            screen.wait()


if __name__ == "__main__":
    sys.exit(main())
