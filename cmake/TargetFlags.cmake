# Compile and link flags for the project's own targets, kept on the targets so
# that nothing leaks into other projects or the user's global flags.
# Warnings become errors only where CMAKE_COMPILE_WARNING_AS_ERROR is set
# (developer and CI presets).

function(hello_target_flags target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()

  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wformat=2 -Wcast-qual -Wundef -Wnull-dereference -Wdouble-promotion
    $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Wuseless-cast>)

  if(MINGW)
    # A stock Windows has no libgcc or libstdc++ DLL: link the compiler's
    # runtime in, so that only system DLLs are imported. ASLR and DEP on.
    target_link_options(${target} PRIVATE -static LINKER:--dynamicbase,--nxcompat)
  endif()
endfunction()
