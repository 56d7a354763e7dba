# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Run by CPack on the staged tree before it packs it.

if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_GREET_DEB)
    message(FATAL_ERROR "A .deb needs the copyright and changelog files "
      "that a build tree configured with -DGREET_DEB=ON installs: use the "
      "package preset (cmake --workflow --preset package).")
  endif()
  # Compress what Debian wants compressed, as dh_compress does (-n: no
  # name or time in the header).
  file(GLOB_RECURSE to_compress
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
  foreach(file IN LISTS to_compress)
    execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
