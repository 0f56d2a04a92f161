#!/usr/bin/env python3
"""Checks that the build's compiler cache stores each object under the source it was compiled
from, also when a header changes while the cache is at work (a checkout or an edit during a
build, which the clones sharing the cache do all the time).

    check_compiler_cache.py COMPILER LAUNCHER...

COMPILER is a C++ compiler, LAUNCHER the command the build puts before it (the cache with its
settings). In a folder and a cache of its own, a header says an array has one element; the
compiler the cache runs to compile (not to preprocess) finds the header changed to two. The
header then says one again and the source is compiled a second time: the object must hold the
array of one, as a fresh compile of that source would. A cache that keys an object by the
preprocessed text but compiles the source anew stores the array of two under the key of one,
and hands it out for every later source with the header as it is now: a class laid out as an
older header had it.

Ends with a non-zero code when the object is not the source's.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

HEADER_OF = "constexpr int kLength = {};\n"


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    compiler, launcher = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory(prefix="cache-check-") as folder:
        header = os.path.join(folder, "length.h")
        source = os.path.join(folder, "marker.cpp")
        with open(source, "w") as f:
            f.write('#include "length.h"\nchar marker[kLength];\n')
        # The compiler as the cache sees it: a preprocessing call runs as it is, a compiling
        # call finds the header changed first.
        wrapper = os.path.join(folder, "changing-g++")
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\n"
                    'case " $* " in *" -E "*) ;; *) printf %s ' +
                    shlex.quote(HEADER_OF.format(2)) + " > " + shlex.quote(header) + " ;; esac\n"
                    "exec " + shlex.quote(compiler) + ' "$@"\n')
        os.chmod(wrapper, 0o755)
        env = dict(os.environ, CCACHE_DIR=os.path.join(folder, "cache"))
        env.pop("CCACHE_DISABLE", None)

        def compile_with(program, output):
            with open(header, "w") as f:
                f.write(HEADER_OF.format(1))
            command = launcher + [program, "-c", source, "-o", output]
            done = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True)
            if done.returncode != 0:
                print(f"{shlex.join(command)} failed:\n{done.stdout}{done.stderr}",
                      file=sys.stderr)
                sys.exit(2)
            symbols = subprocess.run(["nm", "-S", "--defined-only", output],
                                     capture_output=True, text=True, check=True).stdout
            found = re.search(r"^\S+ (\S+) \S marker$", symbols, re.M)
            return int(found.group(1), 16) if found else None

        # The first run is changed under the cache; the second runs with the header untouched.
        compile_with(wrapper, os.path.join(folder, "first.o"))
        length = compile_with(wrapper, os.path.join(folder, "second.o"))
        if length != 1:
            print(f"the cached object holds an array of {length} where the source says 1: the "
                  "cache stored an object compiled from a header changed after it was hashed",
                  file=sys.stderr)
            return 1
    print("the cached object is the source's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
