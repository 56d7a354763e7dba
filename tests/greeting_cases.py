#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Runs the greeting program as a process, one case of a table at a time.

    greeting_cases.py --platform posix|windows --list
    greeting_cases.py --platform posix|windows [--timeout S] CASE -- COMMAND...

COMMAND starts the program: its path, behind an emulator (wine) or a checker
(valgrind) where one is wanted. A case sets up the program's descriptors,
arguments, environment and SIGPIPE disposition, runs it in an empty working
directory, and checks the bytes on standard output, what came on standard
error, the exit status, and that the working directory is still empty.
"""

import argparse
import errno
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

PROGRAM_NAME = "greet"


@dataclass(frozen=True)
class Platform:
    newline: bytes
    # The longest single argument the platform passes on: Linux takes up to
    # 128 KiB per string; a Windows command line holds at most 32,767
    # characters, program path included.
    longest_argument: int
    # Variables the emulator itself needs to start; the environment cases
    # vary everything else.
    emulator_env: tuple[str, ...]
    # The C runtime's strerror texts for the failures the table provokes.
    reasons: dict[int, str] = field(
        default_factory=lambda: {
            errno.EBADF: "Bad file descriptor",
            errno.ENOSPC: "No space left on device",
            errno.EPIPE: "Broken pipe",
        })


PLATFORMS = {
    "posix": Platform(newline=b"\n", longest_argument=100_000,
                      emulator_env=()),
    "windows": Platform(newline=b"\r\n", longest_argument=32_000,
                        emulator_env=("WINEPREFIX", "WINEDEBUG",
                                      "WINEDLLOVERRIDES", "HOME", "PATH")),
}


@dataclass(frozen=True)
class Greeting:
    """Status 0, the greeting on standard output, nothing on standard error."""


@dataclass(frozen=True)
class WriteError:
    """Status 1, nothing written, one diagnostic line with this reason."""
    errno: int


@dataclass(frozen=True)
class Killed:
    """Ended by this signal, nothing on standard error."""
    signal: int


@dataclass(frozen=True)
class Case:
    name: str
    # file | pipe | terminal | append | dev-full | closed | read-only |
    # broken-pipe
    stdout: str = "file"
    expect: object = Greeting()
    args: tuple[bytes, ...] = ()
    env: dict[str, bytes] | None = None  # None: the test's own environment
    stdin: str = "null"  # null | held-pipe | closed | terminal
    stderr: str = "pipe"  # pipe | closed
    ignore_sigpipe: bool = False
    runs: int = 1  # concurrent runs sharing the one standard output
    # Why the case is left out for the Windows build, if it is.
    not_on_windows: str = ""


NO_PTY = "a POSIX pseudo-terminal is not a Windows console"
NO_SIGPIPE = "Windows has no SIGPIPE; under Wine the result is Wine's, not the program's"
WINE_TAKES_FDS = ("Wine opens its server connection on the lowest free "
                  "descriptors, so the program's standard error becomes that "
                  "connection, and writing to it kills the process")


def table(platform: Platform) -> list[Case]:
    odd_env = {
        "LANG": b"xx_XX.bogus",
        "LC_ALL": b"tr_TR.UTF-8",
        "POSIXLY_CORRECT": b"1",
        "GREETING": b"%s%n%s",
        "NOT_UTF8": b"\xff\xfe\x80",
        "EMPTY": b"",
        "LONG": b"v" * platform.longest_argument,
    }
    return [
        # No arguments, the test's own environment: the plain run.
        Case("stdout-file"),
        Case("stdout-pipe", stdout="pipe"),
        Case("stdout-terminal", stdout="terminal", not_on_windows=NO_PTY),
        # One write per greeting: concurrent appends never interleave.
        Case("stdout-append-concurrent", stdout="append", runs=32),
        Case("args-many", args=tuple(b"arg%d" % i for i in range(1000))),
        Case("args-empty-strings", args=(b"", b"", b"")),
        Case("args-not-utf8", args=(b"\xff\xfe", b"\xc3\x28", b"\x80")),
        Case("args-printf-directives", args=(b"%s", b"%n", b"%d%x%%")),
        Case("args-options", args=(b"--help", b"--version", b"-", b"--")),
        Case("args-one-very-long", args=(b"a" * platform.longest_argument,)),
        Case("env-empty", env={}),
        Case("env-odd-values", env=odd_env),
        Case("stdin-held-open-pipe", stdin="held-pipe"),
        Case("stdin-closed", stdin="closed"),
        Case("stdin-terminal", stdin="terminal", not_on_windows=NO_PTY),
        Case("stdout-dev-full", stdout="dev-full",
             expect=WriteError(errno.ENOSPC)),
        Case("stdout-closed", stdout="closed", expect=WriteError(errno.EBADF)),
        Case("stdout-read-only", stdout="read-only",
             expect=WriteError(errno.EBADF)),
        Case("stdout-broken-pipe-sigpipe-ignored", stdout="broken-pipe",
             ignore_sigpipe=True, expect=WriteError(errno.EPIPE),
             not_on_windows=NO_SIGPIPE),
        Case("stdout-broken-pipe-sigpipe-default", stdout="broken-pipe",
             expect=Killed(signal.SIGPIPE), not_on_windows=NO_SIGPIPE),
        Case("stdout-dev-full-stderr-closed", stdout="dev-full",
             stderr="closed", expect=WriteError(errno.ENOSPC)),
        Case("stdout-closed-stderr-closed", stdout="closed", stderr="closed",
             expect=WriteError(errno.EBADF), not_on_windows=WINE_TAKES_FDS),
    ]


def cases_for(platform_name: str) -> dict[str, Case]:
    windows = platform_name == "windows"
    return {case.name: case for case in table(PLATFORMS[platform_name])
            if not (windows and case.not_on_windows)}


class Failure(Exception):
    pass


def read_terminal(master: int, timeout: float) -> bytes:
    """What the terminal received, up to the point its last writer closed."""
    received = b""
    while True:
        ready, _, _ = select.select([master], [], [], timeout)
        if not ready:
            raise Failure("the terminal was not closed in time")
        try:
            chunk = os.read(master, 4096)
        except OSError as error:  # EIO: every slave side is closed
            if error.errno != errno.EIO:
                raise
            return received
        if not chunk:
            return received
        received += chunk


@dataclass
class Descriptors:
    """How the program's standard streams are set up for one case."""
    stdin: int = subprocess.DEVNULL
    stdout: int = subprocess.DEVNULL
    stderr: int = subprocess.PIPE
    terminal: int | None = None  # the master side of a pseudo-terminal
    close_in_parent: list[int] = field(default_factory=list)
    close_in_child: list[int] = field(default_factory=list)


def descriptors_for(case: Case, output_path: str) -> Descriptors:
    fds = Descriptors()
    if case.stdout in ("file", "read-only", "append"):
        flags = {"file": os.O_WRONLY | os.O_CREAT,
                 "read-only": os.O_RDONLY | os.O_CREAT,
                 "append": os.O_WRONLY | os.O_CREAT | os.O_APPEND}
        fds.stdout = os.open(output_path, flags[case.stdout], 0o600)
        fds.close_in_parent.append(fds.stdout)
    elif case.stdout == "pipe":
        fds.stdout = subprocess.PIPE
    elif case.stdout == "dev-full":
        fds.stdout = os.open("/dev/full", os.O_WRONLY)
        fds.close_in_parent.append(fds.stdout)
    elif case.stdout == "closed":
        fds.close_in_child.append(1)
    elif case.stdout == "broken-pipe":
        read_end, fds.stdout = os.pipe()
        os.close(read_end)  # no reader, before the program starts
        fds.close_in_parent.append(fds.stdout)
    elif case.stdout == "terminal":
        fds.terminal, fds.stdout = pty.openpty()
        fds.close_in_parent.append(fds.stdout)
    else:
        raise ValueError(case.stdout)

    if case.stdin == "held-pipe":
        fds.stdin = subprocess.PIPE  # never written to, closed at the end
    elif case.stdin == "closed":
        fds.close_in_child.append(0)
    elif case.stdin == "terminal":
        fds.terminal, fds.stdin = pty.openpty()
        fds.close_in_parent.append(fds.stdin)
    elif case.stdin != "null":
        raise ValueError(case.stdin)

    if case.stderr == "closed":
        fds.stderr = subprocess.DEVNULL
        fds.close_in_child.append(2)
    return fds


def environment_for(case: Case, platform: Platform) -> dict[bytes, bytes]:
    if case.env is None:
        return os.environb.copy()
    env = {name.encode(): os.environb[name.encode()]
           for name in platform.emulator_env if name.encode() in os.environb}
    env.update({name.encode(): value for name, value in case.env.items()})
    return env


def run(case: Case, platform: Platform, command: list[str],
        timeout: float) -> None:
    with tempfile.TemporaryDirectory(prefix="greeting-") as sandbox:
        workdir = os.path.join(sandbox, "cwd")
        os.mkdir(workdir)
        output_path = os.path.join(sandbox, "stdout")
        fds = descriptors_for(case, output_path)

        def in_child() -> None:
            if case.ignore_sigpipe:
                signal.signal(signal.SIGPIPE, signal.SIG_IGN)
            for fd in fds.close_in_child:
                os.close(fd)

        argv = [*command, *case.args]
        if case.runs > 1:
            # Each run stops itself before the program starts, and all go on
            # together, so that their writes really do meet.
            argv = ["sh", "-c", 'kill -STOP $$ && exec "$@"', "sh", *argv]
        env = environment_for(case, platform)
        processes = [
            subprocess.Popen(argv, stdin=fds.stdin, stdout=fds.stdout,
                             stderr=fds.stderr, env=env, cwd=workdir,
                             preexec_fn=in_child, start_new_session=True)
            for _ in range(case.runs)]
        for fd in fds.close_in_parent:
            os.close(fd)
        if case.runs > 1:
            for process in processes:
                os.waitpid(process.pid, os.WUNTRACED)
            for process in processes:
                os.kill(process.pid, signal.SIGCONT)

        try:
            results = [finish(process, timeout) for process in processes]
            received = None
            if case.stdout == "terminal":
                received = read_terminal(fds.terminal, timeout)
        finally:
            for process in processes:
                if process.poll() is None:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
            if fds.terminal is not None:
                os.close(fds.terminal)

        if case.stdout == "pipe":
            received = results[0][1]
        elif case.stdout in ("file", "read-only", "append"):
            with open(output_path, "rb") as output:
                received = output.read()

        for status, _, errors in results:
            check(case, platform, status, received, errors)
        if os.listdir(workdir):
            raise Failure(f"files left in the working directory: "
                          f"{os.listdir(workdir)}")


def finish(process: subprocess.Popen, timeout: float):
    # communicate() would close a standard input pipe at once; a held one
    # stays open, unwritten, until the program has ended.
    held_stdin, process.stdin = process.stdin, None
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end within {timeout} s") from None
    finally:
        if held_stdin is not None:
            held_stdin.close()
    return process.returncode, out, err


def check(case: Case, platform: Platform, status: int,
          received: bytes | None, errors: bytes | None) -> None:
    expect = case.expect
    if isinstance(expect, Greeting):
        newline = b"\r\n" if case.stdout == "terminal" else platform.newline
        want = (b"%s Hello, world!" % newline) * case.runs
        expect_equal("exit status", status, 0)
        expect_equal("standard output", received, want)
        expect_equal("standard error", errors, b"")
    elif isinstance(expect, WriteError):
        reason = platform.reasons[expect.errno].encode()
        expect_equal("exit status", status, 1)
        if received is not None:
            expect_equal("standard output", received, b"")
        if errors is not None:
            expect_equal("standard error", errors,
                         b"%s: write error: %s%s"
                         % (PROGRAM_NAME.encode(), reason, platform.newline))
    elif isinstance(expect, Killed):
        expect_equal("exit status", status, -expect.signal)
        expect_equal("standard error", errors, b"")
    else:
        raise TypeError(expect)


def expect_equal(what: str, got, want) -> None:
    if got == want:
        return
    if not isinstance(got, bytes) or not isinstance(want, bytes):
        raise Failure(f"{what}: got {got!r}, want {want!r}")
    # Long outputs (the concurrent runs) are shown where they part.
    at = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b),
              min(len(got), len(want)))
    start = max(at - 20, 0)
    raise Failure(f"{what}: {len(got)} bytes, want {len(want)}; they differ "
                  f"from byte {at}: got ...{got[start:at + 20]!r}..., "
                  f"want ...{want[start:at + 20]!r}...")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--platform", choices=PLATFORMS, required=True)
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds a run may take before it fails")
    parser.add_argument("--list", action="store_true",
                        help="print the names of the cases and stop")
    parser.add_argument("case", nargs="?")
    parser.add_argument("command", nargs="*")
    options = parser.parse_args()

    cases = cases_for(options.platform)
    if options.list:
        print("\n".join(cases))
        return 0
    if options.case not in cases or not options.command:
        parser.error("name a listed case, then -- and the command to run")
    command = options.command
    if os.sep in command[0]:  # the program runs in a directory of its own
        command[0] = os.path.abspath(command[0])
    try:
        run(cases[options.case], PLATFORMS[options.platform], command,
            options.timeout)
    except Failure as failure:
        print(f"FAIL {options.case}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {options.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
