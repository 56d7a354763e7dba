#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Measures what a run of greet costs beside what the C runtime costs anyway.

    bench/startup.py [--runs N]

Builds the bench and static presets, then measures side by side: greet (the
default and the GREET_STATIC build); the same calls, write check and
statuses in plain C, built with the same flags (the yardstick); the bare
printf in plain C, without the check; /bin/true; and /usr/bin/printf with
the same text. It counts instructions with callgrind, which gives the same
count on every run, and times wall-clock runs with hyperfine; prints both as
a table, then checks the instruction targets and exits 1 if one is missed.

Every program runs with an empty environment and by a path of the same
length wherever the checkout lies (relative to it), since the dynamic
loader's work grows with both: the counts are then those of any machine
with the same libraries.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PROGRAMS = {  # name: command, run in ROOT
    "greet": ["build/bench/greet"],
    "greet (GREET_STATIC)": ["build/static/greet"],
    "checked C printf": ["build/bench/bench/checked_printf"],
    "bare C printf": ["build/bench/bench/plain_printf"],
    "/bin/true": ["/bin/true"],
    "/usr/bin/printf": ["/usr/bin/printf", r"\n Hello, world!"],
}
BASELINE = "checked C printf"
# What every measured program runs with: no variables at all.
ENVIRONMENT: dict[str, str] = {}


def build() -> None:
    for preset in ("bench", "static"):
        for step in (["cmake", "--preset", preset],
                     ["cmake", "--build", "--preset", preset]):
            subprocess.run(step, cwd=ROOT, check=True,
                           stdout=subprocess.DEVNULL)


def outcomes(command: list[str]) -> list[tuple[int, bytes, bytes]]:
    """Status, output and diagnostics, to a pipe and to a full device."""
    to_pipe = subprocess.run(command, capture_output=True, check=False,
                             cwd=ROOT, env=ENVIRONMENT)
    with open("/dev/full", "wb") as full:
        to_full = subprocess.run(command, stdout=full, stderr=subprocess.PIPE,
                                 check=False, cwd=ROOT, env=ENVIRONMENT)
    return [(to_pipe.returncode, to_pipe.stdout, to_pipe.stderr),
            (to_full.returncode, b"", to_full.stderr)]


def instructions(command: list[str]) -> int:
    result = subprocess.run(
        [shutil.which("valgrind"), "--tool=callgrind",
         "--callgrind-out-file=/dev/null", *command],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
        check=True, cwd=ROOT, env=ENVIRONMENT)
    return int(re.search(r"Collected : (\d+)", result.stderr).group(1))


def wall_times(runs: int) -> dict[str, float]:
    with tempfile.TemporaryDirectory() as scratch:
        export = os.path.join(scratch, "times.json")
        command = [shutil.which("hyperfine"), "--shell=none", "--style=none",
                   "--warmup", "50", "--runs", str(runs),
                   "--export-json", export]
        for name, argv in PROGRAMS.items():
            # hyperfine splits each command as a shell would.
            quoted = " ".join("'" + arg.replace("'", "'\\''") + "'"
                              for arg in argv)
            command += ["--command-name", name, quoted]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL,
                       cwd=ROOT, env=ENVIRONMENT)
        with open(export, encoding="utf-8") as times:
            return {result["command"]: result["mean"]
                    for result in json.load(times)["results"]}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=2000,
                        help="timed runs of each program (default 2000)")
    options = parser.parse_args()
    for tool in ("cmake", "valgrind", "hyperfine"):
        if not shutil.which(tool):
            sys.exit(f"startup.py: {tool} is needed and was not found")

    build()
    counts = {name: instructions(argv) for name, argv in PROGRAMS.items()}
    times = wall_times(options.runs)

    print(f"| program | instructions | vs {BASELINE} "
          f"| wall time (mean of {options.runs}) | vs {BASELINE} |")
    print("| --- | ---: | ---: | ---: | ---: |")
    for name in PROGRAMS:
        print(f"| {name} | {counts[name]:,} "
              f"| {counts[name] / counts[BASELINE]:.3f} "
              f"| {times[name] * 1e6:,.0f} µs "
              f"| {times[name] / times[BASELINE]:.2f} |")

    greet, static = counts["greet"], counts["greet (GREET_STATIC)"]
    targets = [
        (f"{BASELINE} behaves as greet does",
         outcomes(PROGRAMS["greet"]) == outcomes(PROGRAMS[BASELINE])),
        (f"greet within 0.5% of {BASELINE} (instructions)",
         greet <= 1.005 * counts[BASELINE]),
        ("greet below /usr/bin/printf (instructions)",
         greet < counts["/usr/bin/printf"]),
        ("GREET_STATIC at most half of greet (instructions)",
         static <= 0.5 * greet),
    ]
    print()
    for target, met in targets:
        print(f"{'met' if met else 'MISSED'}: {target}")
    return 0 if all(met for _, met in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
