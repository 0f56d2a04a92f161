#!/usr/bin/env python3
"""Lists a GoogleTest program's cases and writes CTest's entries for it: one entry per test
suite, its cases run in one process, and one entry for the cases that move the real pointer
(names holding "RealInput"), run on a screen and a Wine prefix of their own. Cases whose names
hold "AudioOff" run elsewhere (in a prefix without audio) and are left out here.

    test_suites.py --name NAME --program PROGRAM --out FILE [--emulator WINE]
                   [--apart RUNNER --work DIR] [--timeout SECONDS] [--costs FILE]

The costs file names the long suites with their seconds ("views_tests.SomeTest 90" a line, #
comments): CTest starts the entries of the highest cost first, also in a fresh build that has
no timings of its own yet, so that no long suite is left for the end of a run on few cores.

CTest runs the written file each time it starts, after the program was built anew. When the
program cannot list its cases, the file holds one entry that lists them again, so the run
fails with the program's own words.
"""
import argparse
import os
import subprocess
import sys

EXCLUDED = "*RealInput*:*AudioOff*"


def bracket(text):
    """A CMake bracket argument that holds text as it is."""
    equals = ""
    while f"]{equals}]" in text:
        equals += "="
    return f"[{equals}[{text}]{equals}]"


def command(words):
    return " ".join(bracket(w) for w in words)


def suites(listing):
    """The suites of a --gtest_list_tests listing, in order, each with its cases."""
    found = {}
    suite = None
    for line in listing.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip().rstrip(".")
            found.setdefault(suite, [])
        elif suite is not None:
            found[suite].append(line.split("#")[0].strip())
    return found


def read_costs(path):
    """The seconds of the suites the costs file names, by entry name."""
    costs = {}
    if not path:
        return costs
    with open(path) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) == 2:
                costs[words[0]] = float(words[1])
    return costs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", required=True, help="the test program's name, the entries' prefix")
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True, help="the CTest file to write")
    parser.add_argument("--emulator", default="", help="what runs the program (Wine), if anything")
    parser.add_argument("--apart", default="", help="the runner for the real-input cases")
    parser.add_argument("--work", default="", help="a folder for the real-input runner")
    parser.add_argument("--timeout", type=int, default=1200)
    parser.add_argument("--costs", default="", help="the seconds of the long suites")
    args = parser.parse_args()
    costs = read_costs(args.costs)

    run = ([args.emulator] if args.emulator else []) + [args.program]
    # Under Wine each entry goes through a starter that tries once more when Wine did not start
    # the program at all.
    starter = (["python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_test_program.py")]
               if args.emulator else [])
    lines = []
    try:
        listed = subprocess.run(run + ["--gtest_list_tests"], capture_output=True, text=True,
                                timeout=300, stdin=subprocess.DEVNULL)
        ok = listed.returncode == 0
        listing = listed.stdout
    except subprocess.TimeoutExpired:
        ok, listing = False, ""
    if not ok:
        lines.append(f"add_test({bracket(args.name + '.ListTests')} {command(run + ['--gtest_list_tests'])})")
        lines.append(f"set_tests_properties({bracket(args.name + '.ListTests')} PROPERTIES TIMEOUT 300)")
    else:
        real_input = False
        for suite, cases in suites(listing).items():
            if any("RealInput" in c or "RealInput" in suite for c in cases):
                real_input = True
            kept = [c for c in cases if "RealInput" not in c and "AudioOff" not in c
                    and "RealInput" not in suite and "AudioOff" not in suite]
            if not kept:
                continue
            name = bracket(f"{args.name}.{suite}")
            lines.append(f"add_test({name} {command(starter + run + [f'--gtest_filter={suite}.*-{EXCLUDED}'])})")
            cost = costs.get(f"{args.name}.{suite}")
            cost = f" COST {cost:g}" if cost is not None else ""
            lines.append(f"set_tests_properties({name} PROPERTIES TIMEOUT {args.timeout}{cost})")
        if real_input and args.apart:
            name = bracket(f"{args.name}.RealInput")
            words = ["python3", args.apart, "--wine", args.emulator, "--work", args.work,
                     "--screen", "1024x768", "--",
                     args.program, "--gtest_filter=*RealInput*-*AudioOff*"]
            lines.append(f"add_test({name} {command(words)})")
            # Started early: a run that waits on its own screen is among the longest.
            lines.append(f"set_tests_properties({name} PROPERTIES TIMEOUT {args.timeout} COST 80 "
                         f"FAIL_REGULAR_EXPRESSION {bracket('PASSED  ] 0 tests')})")
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
