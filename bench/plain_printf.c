// SPDX-FileCopyrightText: 2026 The greet developers
// SPDX-License-Identifier: MIT

/* The benchmark's yardstick: the same printf in plain C, nothing else. */
#include <stdio.h>

int main(void)
{
    printf("\n Hello, world!");
    return 0;
}
