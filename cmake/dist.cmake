# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Makes the source archive NAME.tar.gz in BINARY_DIR with git archive, and
# its checksum, NAME.tar.gz.sha256. The archive holds the tree of the
# commit checked out, less what .gitattributes marks export-ignore, under
# NAME/, and cmake/source-date-epoch, the time the release's files carry,
# for builds made from it without git. The `dist` target runs it:
#
#   cmake -D SOURCE_DIR=... -D BINARY_DIR=... -D NAME=... -P dist.cmake
#
# An unpacked archive is already a source release and makes none again.

include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)

greet_git_checkout(checkout ${SOURCE_DIR})
if(NOT checkout)
  message(STATUS "Not a git checkout: the source archive is made from one")
  return()
endif()
greet_source_date_epoch(epoch ${SOURCE_DIR})
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR}
    status --porcelain --untracked-files=no
  OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
if(changed)
  message(WARNING "The source archive holds the commit, HEAD, without "
    "these changes:\n${changed}")
endif()

# The time file comes before --prefix, with that prefix in its path: git
# 2.39 puts no prefix in front of it, newer versions only the one given
# before it. Modes 0644 and 0755 (tar.umask), and gzip -n, since git's own
# gzip output differs between git versions.
execute_process(
  COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} -c tar.umask=022
    archive --format=tar
    "--add-virtual-file=${NAME}/cmake/source-date-epoch:${epoch}\n"
    --prefix=${NAME}/ HEAD
  COMMAND gzip -9n
  OUTPUT_FILE ${BINARY_DIR}/${NAME}.tar.gz
  COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${BINARY_DIR}/${NAME}.tar.gz hash)
file(WRITE ${BINARY_DIR}/${NAME}.tar.gz.sha256 "${hash}  ${NAME}.tar.gz\n")
message(STATUS "Made ${BINARY_DIR}/${NAME}.tar.gz")
