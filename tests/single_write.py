#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Traces the program's writes and fails unless redirected output gets the
whole greeting in a single write(2).

    single_write.py STRACE COMMAND...

COMMAND starts the program: its path, behind an emulator (qemu-user) where
one is wanted. The emulator passes the program's write(2) calls on one for
one, so tracing it shows the program's.
"""

import os
import re
import subprocess
import sys
import tempfile

GREETING = b"\n Hello, world!"
WRITE_TO_STDOUT = re.compile(r"^(?:\d+ +)?write\(1, .*\)\s+=\s+(-?\d+)", re.M)


def writes_to_stdout(strace: str, program: list[str], to_pipe: bool,
                     log: str) -> tuple[list[int], bytes]:
    command = [strace, "-f", "-qq", "-e", "trace=write", "-e", "signal=none",
               "-o", log, *program]
    if to_pipe:
        result = subprocess.run(command, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, check=False, timeout=30)
        received = result.stdout
    else:
        with tempfile.TemporaryFile() as output:
            subprocess.run(command, stdin=subprocess.DEVNULL, stdout=output,
                           check=False, timeout=30)
            output.seek(0)
            received = output.read()
    with open(log, encoding="utf-8", errors="replace") as trace:
        return [int(n) for n in WRITE_TO_STDOUT.findall(trace.read())], received


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    strace, program = sys.argv[1], sys.argv[2:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for to_pipe, what in ((False, "a file"), (True, "a pipe")):
            log = os.path.join(scratch, "trace")
            writes, received = writes_to_stdout(strace, program, to_pipe, log)
            if writes != [len(GREETING)] or received != GREETING:
                print(f"FAIL stdout {what}: writes returned {writes}, "
                      f"output {received!r}; want one write of "
                      f"{len(GREETING)} bytes", file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
