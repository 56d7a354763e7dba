# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# The time that the release's files carry, so that building one commit
# twice gives the same bytes: SOURCE_DATE_EPOCH where it is set, else the
# time of the commit checked out in source_dir, else the time that a source
# archive recorded in cmake/source-date-epoch when it was made.

find_program(GIT_EXECUTABLE git)

function(greet_source_date_epoch out source_dir)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  else()
    greet_git_checkout(checkout ${source_dir})
    if(checkout)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir}
          log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    elseif(EXISTS ${source_dir}/cmake/source-date-epoch)
      file(STRINGS ${source_dir}/cmake/source-date-epoch epoch LIMIT_COUNT 1)
    else()
      message(FATAL_ERROR "${source_dir} is neither a git checkout nor an "
        "unpacked source archive: set SOURCE_DATE_EPOCH to the time, in "
        "seconds since 1970, that the release's files are to carry.")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${epoch}', not a number of "
      "seconds since 1970.")
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# Whether source_dir is the top of a git checkout, and not merely inside
# one (an unpacked source archive may lie in someone else's repository).
function(greet_git_checkout out source_dir)
  set(top "")
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir}
        rev-parse --show-toplevel
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  file(REAL_PATH ${source_dir} source_dir)
  if(top AND top STREQUAL source_dir)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
