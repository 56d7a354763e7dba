#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Reads a built executable and fails if its format or hardening is wrong.

    inspect_binary.py elf READELF FILE dynamic|static [--no-fortify] OBJECT...
    inspect_binary.py pe OBJDUMP FILE VERSION

OBJECT names the program's own object files, which must hold no static
constructor; a static executable's fortified calls are looked for there,
since the C library linked into it brings fortified functions of its own.
--no-fortify leaves out the check for fortified calls, for a compiler with
which the C library fortifies none of the calls the program makes.
VERSION is the one the Windows program's version resource must carry; its
resources are read with pefile (Debian's python3-pefile).
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# What every Windows has: a program that imports anything else does not run
# on a stock system.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}

# The C library, and nothing else: no C++ runtime, no libm.
SHARED_LIBRARIES = ["libc.so.6"]

# What the version resource says, besides the version.
VERSION_STRINGS = {"ProductName": "greet", "InternalName": "greet",
                   "OriginalFilename": "greet.exe"}
# The manifest: Windows 7, 8, 8.1, and 10 and 11.
SUPPORTED_OS = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}
RT_MANIFEST = 24
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1

FORTIFIED_CALL = re.compile(r"\sUND\s+(__\w+_chk)\b")

# The control-flow protection marks that -fcf-protection (x86-64) and
# -mbranch-protection=standard (AArch64) put on each object, as readelf -n
# names them; the machine as readelf -h names it.
CONTROL_FLOW_MARKS = {"Advanced Micro Devices X86-64": ("x86", {"IBT", "SHSTK"}),
                      "AArch64": ("AArch64", {"BTI", "PAC"})}

# The tools' output is read as the C locale writes it, untranslated.
C_LOCALE = {name: value for name, value in os.environ.items()
            if not name.startswith("LC_") and name != "LANGUAGE"}
C_LOCALE["LC_ALL"] = "C"


def output_of(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True,
                          text=True, env=C_LOCALE).stdout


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

    machine = re.search(r"^\s*Machine:\s+(.+?)\s*$", headers, re.M)
    marks = CONTROL_FLOW_MARKS.get(machine.group(1) if machine else "")
    for obj in objects:
        listing = output_of(readelf, "-W", "--section-headers", "--notes",
                            obj)
        if re.search(r"\s\.(init_array|ctors)\b", listing):
            problems.append(f"{obj} has static constructors")
        # The objects only: the linked program keeps a mark only if every
        # object in it has one, and the C library's start files have none.
        if marks:
            kind, want = marks
            found = re.search(rf"Properties:\s+{kind} feature: (.*)$",
                              listing, re.M)
            have = set(found.group(1).split(", ")) if found else set()
            if not want <= have:
                problems.append(f"{obj} lacks the {kind} control-flow "
                                f"marks {sorted(want - have)}")
    return problems


def check_pe(objdump: str, path: str) -> list[str]:
    problems = []
    headers = output_of(objdump, "-f", "-p", path)
    if not re.search(r"^architecture: i386\b", headers, re.M):
        problems.append("not built for 32-bit x86")
    if not re.search(r"^Magic\s+010b\b", headers, re.M):
        problems.append("optional header is not PE32")
    if not re.search(r"^Subsystem\s+00000003\b", headers, re.M):
        problems.append("subsystem is not the Windows console (CUI)")
    # ASLR, DEP, and no DLL redirection on a terminal server.
    for flag in ("DYNAMIC_BASE", "NX_COMPAT", "TERMINAL_SERVICE_AWARE"):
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


def check_pe_resources(path: str, version: str) -> list[str]:
    import pefile  # only here: the ELF checks do without it

    problems = []
    image = pefile.PE(path)
    strings = {}
    for info in getattr(image, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({key.decode(): value.decode()
                                for key, value in table.entries.items()})
    want = dict(VERSION_STRINGS, FileVersion=version, ProductVersion=version)
    for key, value in want.items():
        if strings.get(key) != value:
            problems.append(f"version resource: {key} is "
                            f"{strings.get(key)!r}, want {value!r}")
    for key in ("FileDescription", "LegalCopyright"):
        if not strings.get(key):
            problems.append(f"version resource: no {key}")
    fixed = getattr(image, "VS_FIXEDFILEINFO", None)
    numbers = [int(part) for part in version.split(".")] + [0]
    if fixed and (fixed[0].FileVersionMS, fixed[0].FileVersionLS) != (
            numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]):
        problems.append("version resource: the fixed FILEVERSION is not "
                        f"{version}")

    manifest = None
    resources = getattr(image, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in resources.entries if resources else []:
        if kind.id != RT_MANIFEST:
            continue
        for name in kind.directory.entries:
            if name.id == CREATEPROCESS_MANIFEST_RESOURCE_ID:
                data = name.directory.entries[0].data.struct
                manifest = image.get_data(data.OffsetToData, data.Size)
    if manifest is None:
        problems.append("no application manifest (RT_MANIFEST 1)")
        return problems
    root = ElementTree.fromstring(manifest)
    levels = [element.get("level") for element in root.iter()
              if element.tag.endswith("}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        problems.append(f"manifest: requestedExecutionLevel {levels}, "
                        "want asInvoker")
    supported = {element.get("Id") for element in root.iter()
                 if element.tag.endswith("}supportedOS")}
    if supported != SUPPORTED_OS:
        problems.append(f"manifest: supportedOS {sorted(supported)}, want "
                        f"Windows 7 to 11: {sorted(SUPPORTED_OS)}")
    return problems


def main() -> int:
    args = sys.argv[1:]
    if len(args) >= 4 and args[0] == "elf" and args[3] in ("dynamic", "static"):
        path = args[2]
        fortify = "--no-fortify" not in args[4:]
        objects = [arg for arg in args[4:] if arg != "--no-fortify"]
        problems = check_elf(args[1], path, args[3], fortify, objects)
    elif len(args) == 4 and args[0] == "pe":
        path = args[2]
        problems = check_pe(args[1], path) + check_pe_resources(path, args[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for problem in problems:
        print(f"FAIL {path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
