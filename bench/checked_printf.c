// SPDX-FileCopyrightText: 2026 The greet developers
// SPDX-License-Identifier: MIT

/* The benchmark's yardstick for greet: the same calls in plain C, with the
   same write check, diagnostic and statuses, so that what greet costs over
   it is what C++ costs. */
#include <stdio.h>

int main(void)
{
    printf("\n Hello, world!");
    if (fflush(stdout) == 0 && ferror(stdout) == 0) {
        return 0;
    }
    perror("greet: write error");
    return 1;
}
