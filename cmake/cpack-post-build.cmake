# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Run by CPack on the packages it made, before it copies them out. CPack's
# own archives depend on the umask (the modes of a .deb's ar members), the
# time zone (a .zip's member times) and the builder (a .zip's owners), so
# each package is written again from its contents, with every mode, owner
# and time set and its members sorted. Then SHA256SUMS lists the release's
# files.

set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/reproducible)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE_RECURSE ${scratch})
  if(package MATCHES "\\.deb$")
    # Debian's own builder, from a tree whose modes are set here:
    # directories and programs 0755, everything else 0644.
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${scratch}
      COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE files LIST_DIRECTORIES true ${scratch}/*)
    foreach(path IN LISTS scratch files)
      file(RELATIVE_PATH relative ${scratch} ${path})
      if(IS_DIRECTORY ${path} OR relative MATCHES "^usr/bin/")
        file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
          GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
      else()
        file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
          WORLD_READ)
      endif()
    endforeach()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
        dpkg-deb --root-owner-group -Zxz --build ${scratch} ${package}
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  elseif(package MATCHES "\\.zip$")
    find_program(PYTHON3_EXECUTABLE NAMES python3 python REQUIRED)
    execute_process(
      COMMAND ${PYTHON3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/normalize_zip.py
        ${package} $ENV{SOURCE_DATE_EPOCH}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})

# The release's files in the package directory, this run's in place of
# those made before.
set(version ${CPACK_PACKAGE_VERSION})
file(GLOB release_files
  "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_${version}_*.deb"
  "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-${version}.tar.gz"
  "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-${version}-*.zip")
set(sums "")
set(names "")
foreach(path IN LISTS CPACK_PACKAGE_FILES release_files)
  get_filename_component(name ${path} NAME)
  if(NOT name IN_LIST names)
    list(APPEND names ${name})
    file(SHA256 ${path} hash)
    list(APPEND sums "${hash}  ${name}")
  endif()
endforeach()
list(SORT sums COMPARE STRING)
list(JOIN sums "\n" sums)
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}\n")
