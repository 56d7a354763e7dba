# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Run by CPack on the packages it made, before it copies them out. CPack's
# own archives depend on the umask (the modes of a .deb's ar members), the
# time zone (a .zip's member times), the builder (a .zip's owners) and the
# order in which the file system lists a directory, so each package is
# made again or normalised, with every mode, owner and time set and its
# members sorted.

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
    # Debian's tool for it: members sorted, one time, modes 0644 or 0755,
    # no owners.
    execute_process(COMMAND strip-nondeterminism --type zip
        --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})

# Beside each package in the package directory, its checksum, as sha256sum
# writes and checks it (sha256sum -c NAME.sha256): a file for each, so that
# no two release files share a name.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  file(SHA256 ${package} hash)
  file(WRITE ${CPACK_PACKAGE_DIRECTORY}/${name}.sha256 "${hash}  ${name}\n")
endforeach()
