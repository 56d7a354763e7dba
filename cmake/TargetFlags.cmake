# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Compile and link flags for the project's own targets, kept on the targets so
# that nothing leaks into other projects or the user's global flags.
# Warnings become errors only where CMAKE_COMPILE_WARNING_AS_ERROR is set
# (developer and CI presets).

include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()

if(GREET_STATIC AND GREET_SANITIZERS)
  message(FATAL_ERROR "GREET_STATIC and GREET_SANITIZERS do not go together: "
    "the sanitizers' runtimes are shared libraries.")
endif()

# Hardening as Debian's hardening=+all builds it, where the compiler has it:
# format checks, the stack protector and fortified calls everywhere; on
# Linux also stack-clash protection and each processor's control-flow
# protection, which mingw-w64 cannot give a 32-bit Windows program.
set(hardening_flags -fstack-protector-strong)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  list(APPEND hardening_flags -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    list(APPEND hardening_flags -fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    list(APPEND hardening_flags -mbranch-protection=standard)
  endif()
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" OR MINGW)
  # Every GCC and Clang has these two; -Wformat-security needs -Wformat.
  set(greet_hardening_flags -Wformat -Werror=format-security)
  foreach(flag IN LISTS hardening_flags)
    string(MAKE_C_IDENTIFIER "GREET_HAVE${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag})
      list(APPEND greet_hardening_flags ${flag})
    endif()
  endforeach()
  # Fortification needs the optimiser; without it glibc only warns.
  list(APPEND greet_hardening_flags
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

function(greet_target_flags target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()

  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wformat=2 -Wcast-qual -Wundef -Wnull-dereference -Wdouble-promotion
    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-Wuseless-cast>
    # Clang 14 writes DWARF 5 by default, which valgrind 3.19 and other
    # older tools cannot read.
    $<$<AND:$<CXX_COMPILER_ID:Clang>,$<CONFIG:Debug,RelWithDebInfo>>:-gdwarf-4>)

  target_compile_options(${target} PRIVATE ${greet_hardening_flags})

  if(MINGW)
    # A stock Windows has no libgcc, libssp or libstdc++ DLL: link the
    # compiler's runtime in, so that only system DLLs are imported. ASLR,
    # DEP and terminal-server awareness on, as Microsoft's linker sets them,
    # and no link time in the header, so that a build can be reproduced.
    target_link_options(${target} PRIVATE -static
      LINKER:--dynamicbase,--nxcompat,--tsaware,--no-insert-timestamp)
  endif()

  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    if(GREET_STATIC)
      # Position-independent all the same; CMake's own PIE link flag would
      # come after -static-pie and undo it.
      target_compile_options(${target} PRIVATE -fPIE)
      target_link_options(${target} PRIVATE -static-pie)
    else()
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    # Full RELRO, a stack that is not executable, and no shared library
    # that is not used: g++ would otherwise load libstdc++ and libm for a
    # program that calls neither.
    target_link_options(${target} PRIVATE
      LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack LINKER:--as-needed)
  endif()

  if(GREET_SANITIZERS)
    target_compile_options(${target} PRIVATE -fsanitize=${GREET_SANITIZERS}
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${GREET_SANITIZERS})
  endif()
endfunction()
