// SPDX-FileCopyrightText: 2026 The greet developers
// SPDX-License-Identifier: MIT

// Writes the greeting to standard output.
//
// The greeting is flushed here rather than left to the exit path, so that a
// failed write (closed or read-only descriptor, full disk, broken pipe with
// SIGPIPE ignored) is seen and reported instead of ending with status 0.

#include <cstdio>

int main()
{
    // A line feed, a space and the words; no line break at the end.
    std::printf("\n Hello, world!");
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    // "greet: write error: " and strerror(errno). If even this fails, there
    // is nowhere left to say so: the status does.
    std::perror("greet: write error");
    return 1;
}
