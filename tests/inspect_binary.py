#!/usr/bin/env python3
"""Reads a built executable and fails if its format or hardening is wrong.

    inspect_binary.py pe OBJDUMP FILE
"""

import re
import subprocess
import sys

# What every Windows has: a program that imports anything else does not run
# on a stock system.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}


def output_of(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True,
                          text=True).stdout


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
    if len(sys.argv) != 4 or sys.argv[1] != "pe":
        print(__doc__, file=sys.stderr)
        return 2
    problems = check_pe(sys.argv[2], sys.argv[3])
    for problem in problems:
        print(f"FAIL {sys.argv[3]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
