# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Makes the source archive NAME.tar.gz in BINARY_DIR: the files that
# building and testing need, under NAME/, and cmake/source-date-epoch, the
# time its files carry, for builds made from it without git. The `dist`
# target runs it:
#
#   cmake -D SOURCE_DIR=... -D BINARY_DIR=... -D NAME=... -P dist.cmake
#
# From a git checkout it takes the files git tracks (as they are in the
# work tree); from an unpacked archive, every file but the build trees, so
# that the archive makes the same archive again.

include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
greet_source_date_epoch(epoch ${SOURCE_DIR})

greet_git_checkout(checkout ${SOURCE_DIR})
if(checkout)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} ls-files
    OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" files "${files}")
  string(REPLACE "\n" ";" files "${files}")
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR}
      status --porcelain --untracked-files=no
    OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
  if(changed)
    message(WARNING "The source archive holds changes not committed:\n"
      "${changed}")
  endif()
else()
  file(REAL_PATH ${SOURCE_DIR} SOURCE_DIR)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
  file(RELATIVE_PATH binary_dir ${SOURCE_DIR} ${BINARY_DIR})
  list(FILTER files EXCLUDE REGEX "^(build|${binary_dir})/")
endif()
# CI's script and the repository's and the linters' settings are not
# needed to build or test.
list(FILTER files EXCLUDE
  REGEX "^(\\.ci/.*|\\.gitignore|\\.clang-format|\\.clang-tidy)$")

set(staging ${BINARY_DIR}/dist)
file(REMOVE_RECURSE ${staging})
foreach(file IN LISTS files)
  get_filename_component(dir ${staging}/${NAME}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SOURCE_DIR}/${file} ${staging}/${NAME}/${file})
endforeach()
file(WRITE ${staging}/${NAME}/cmake/source-date-epoch "${epoch}\n")

# Members sorted by name, owned by root, with modes 0644 or 0755 and the one
# time; gzip -n leaves the name and time out of its header.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
    tar --create --format=ustar --sort=name --owner=0 --group=0
      --numeric-owner --mode=u+rwX,go=rX --mtime=@${epoch}
      --directory=${staging} ${NAME}
  COMMAND gzip -9n
  OUTPUT_FILE ${BINARY_DIR}/${NAME}.tar.gz
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${staging})
message(STATUS "Made ${BINARY_DIR}/${NAME}.tar.gz")
