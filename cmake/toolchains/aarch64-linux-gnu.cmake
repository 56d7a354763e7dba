# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu.
# Programs built with it run here under qemu-user (Debian's qemu-user), with
# the target's C library from /usr/aarch64-linux-gnu.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(toolchain_prefix aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${toolchain_prefix}-gcc)
set(CMAKE_CXX_COMPILER ${toolchain_prefix}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${toolchain_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_AARCH64_EXECUTABLE qemu-aarch64)
if(QEMU_AARCH64_EXECUTABLE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${QEMU_AARCH64_EXECUTABLE} -L /usr/${toolchain_prefix})
endif()
