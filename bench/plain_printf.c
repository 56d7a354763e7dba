// SPDX-FileCopyrightText: 2026 The greet developers
// SPDX-License-Identifier: MIT

/* What the write check costs: the same printf in plain C, unchecked. */
#include <stdio.h>

int main(void)
{
    printf("\n Hello, world!");
    return 0;
}
