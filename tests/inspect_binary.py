#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Reads a built executable and fails if its format or hardening is wrong.

    inspect_binary.py elf READELF FILE dynamic|static [--no-fortify] OBJECT...
    inspect_binary.py pe OBJDUMP FILE

OBJECT names the program's own object files, which must hold no static
constructor; a static executable's fortified calls are looked for there,
since the C library linked into it brings fortified functions of its own.
--no-fortify leaves out the check for fortified calls, for a compiler with
which the C library fortifies none of the calls the program makes.
"""

import re
import subprocess
import sys

# What every Windows has: a program that imports anything else does not run
# on a stock system.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}

# The C library, and nothing else: no C++ runtime, no libm.
SHARED_LIBRARIES = ["libc.so.6"]

FORTIFIED_CALL = re.compile(r"\sUND\s+(__\w+_chk)\b")


def output_of(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True,
                          text=True).stdout


def check_elf(readelf: str, path: str, linkage: str, fortify: bool,
              objects: list[str]) -> list[str]:
    problems = []
    headers = output_of(readelf, "-W", "--file-header", "--program-headers",
                        "--dynamic", path)
    if not re.search(r"^\s*Type:\s+DYN\b", headers, re.M) or \
            not re.search(r"\(FLAGS_1\).*\bPIE\b", headers):
        problems.append("not a position-independent executable")
    if not re.search(r"\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b",
                     headers):
        problems.append("no BIND_NOW: relocations are not all done at start")
    if not re.search(r"^\s*GNU_RELRO\s", headers, re.M):
        problems.append("no GNU_RELRO segment")
    stack = re.search(r"^\s*GNU_STACK\s.*\s(R?W?E?)\s+0x\w+$", headers, re.M)
    if not stack or "E" in stack.group(1):
        problems.append("the stack is executable (or GNU_STACK is missing)")

    interpreter = re.search(r"^\s*INTERP\s", headers, re.M)
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", headers)
    if linkage == "static":
        if interpreter or needed:
            problems.append(f"not static: interpreter {bool(interpreter)}, "
                            f"shared libraries {needed}")
        fortified = set()
        for obj in objects:
            fortified |= set(FORTIFIED_CALL.findall(
                output_of(readelf, "-W", "--syms", obj)))
    else:
        if not interpreter:
            problems.append("no dynamic loader named")
        if needed != SHARED_LIBRARIES:
            problems.append(f"shared libraries {needed}, "
                            f"want {SHARED_LIBRARIES}")
        fortified = set(FORTIFIED_CALL.findall(
            output_of(readelf, "-W", "--dyn-syms", path)))
    if fortify and not fortified:
        problems.append("no fortified calls (_FORTIFY_SOURCE is not in effect)")

    for obj in objects:
        sections = output_of(readelf, "-W", "--section-headers", obj)
        if re.search(r"\s\.(init_array|ctors)\b", sections):
            problems.append(f"{obj} has static constructors")
    return problems


def check_pe(objdump: str, path: str) -> list[str]:
    problems = []
    kind = output_of("file", "-b", path)
    if not kind.startswith("PE32 executable (console) Intel 80386"):
        problems.append(f"not a 32-bit x86 console executable: {kind.strip()}")

    headers = output_of(objdump, "-p", path)
    if not re.search(r"^Magic\s+010b\b", headers, re.M):
        problems.append("optional header is not PE32")
    if not re.search(r"^Subsystem\s+00000003\b", headers, re.M):
        problems.append("subsystem is not the Windows console (CUI)")
    for flag in ("DYNAMIC_BASE", "NX_COMPAT"):  # ASLR, DEP
        if not re.search(rf"^\s+{flag}$", headers, re.M):
            problems.append(f"DllCharacteristics lack {flag}")

    imports = {name.lower() for name in
               re.findall(r"^\s*DLL Name: (\S+)", headers, re.M)}
    if not imports:
        problems.append("no imports found: the listing was not understood")
    if imports - SYSTEM_DLLS:
        problems.append(f"imports beyond the system DLLs: "
                        f"{sorted(imports - SYSTEM_DLLS)}")
    return problems


def main() -> int:
    args = sys.argv[1:]
    if len(args) >= 4 and args[0] == "elf" and args[3] in ("dynamic", "static"):
        path = args[2]
        fortify = "--no-fortify" not in args[4:]
        objects = [arg for arg in args[4:] if arg != "--no-fortify"]
        problems = check_elf(args[1], path, args[3], fortify, objects)
    elif len(args) == 3 and args[0] == "pe":
        path = args[2]
        problems = check_pe(args[1], path)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for problem in problems:
        print(f"FAIL {path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
