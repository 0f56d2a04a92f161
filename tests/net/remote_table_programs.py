#!/usr/bin/env python3
"""A remote Doppelkopf table played by two programs over Winsock on 127.0.0.1: the host's and the
person's (tests/net/programs/RemoteTablePrograms.cpp), each a process of its own. The person
says "Reservation" and plays the host's game to its booking; both programs must pass, and the
game the person's table booked must be the host's, seat by seat.

    remote_table_programs.py --wine WINE --program remote_table_tests.exe --work DIR

Stops only the two processes it started.
"""
import argparse
import os
import subprocess
import sys
import time

ROLES = (("host", "RemoteTableHost.*"), ("client", "RemoteTableClient.*"))
FILES = ("host.txt", "host-game.txt", "client-game.txt")


def read(path):
    try:
        with open(path, encoding="ascii", errors="replace") as f:
            return f.read().strip()
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", default="")
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--timeout", type=int, default=150, help="seconds for both programs")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    for name in FILES:
        if os.path.exists(os.path.join(args.work, name)):
            os.remove(os.path.join(args.work, name))

    started = time.time()
    programs = {}
    for role, cases in ROLES:
        log = open(os.path.join(args.work, f"{role}.log"), "w")
        command = ([args.wine] if args.wine else []) + [args.program, f"--gtest_filter={cases}"]
        programs[role] = (subprocess.Popen(command, cwd=args.work, stdin=subprocess.DEVNULL,
                                           stdout=log, stderr=subprocess.STDOUT), log)
    failed = []
    for role, (process, log) in programs.items():
        try:
            process.wait(max(1, args.timeout - (time.time() - started)))
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            failed.append(f"the {role} did not end within {args.timeout} s")
        log.close()
        text = read(os.path.join(args.work, f"{role}.log")) or ""
        ran = "[  PASSED  ] 1 test" in text
        if process.returncode != 0 or not ran:
            failed.append(f"the {role} failed (exit {process.returncode})")
        print(f"---- {role} ----\n{text}\n", flush=True)

    host, client = (read(os.path.join(args.work, name)) for name in FILES[1:])
    print(f"the host booked:   {host}\nthe person's table: {client}", flush=True)
    if not host or host != client:
        failed.append("the person's table did not book the host's game")
    print(f"{time.time() - started:.0f} seconds", flush=True)
    for line in failed:
        print(f"FAILED: {line}", flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
