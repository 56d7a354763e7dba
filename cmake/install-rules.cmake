# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# What `cmake --install` puts in place, and the packages CPack makes of it:
# a .deb from a Linux build tree, a .zip from the Windows one; and the
# source archive (the `dist` target).

set(CPACK_PACKAGE_CONTACT "The greet developers <greet@example.org>"
  CACHE STRING "Maintainer of the packages, as \"Name <address>\"")

# Directories made by the install get these modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # A folder to unpack anywhere: the program with its licence and README.
  install(TARGETS greet RUNTIME DESTINATION .)
  install(FILES LICENSES/MIT.txt DESTINATION . RENAME LICENSE.txt)
  install(FILES README.md DESTINATION .)
else()
  install(TARGETS greet)
  install(FILES src/greet.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The licence, in Debian's machine-readable copyright format, and the
  # release history as a Debian changelog, both made from the one copy in
  # the source tree.
  file(READ LICENSES/MIT.txt licence)
  string(REGEX MATCH "Permission is hereby granted.*" licence "${licence}")
  string(STRIP "${licence}" licence)
  string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
  string(REPLACE "\n" "\n " licence "${licence}")
  string(CONFIGURE [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: greet
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}

Files: *
Copyright: 2026 The greet developers
License: Expat
 ${licence}
]] copyright)
  file(WRITE ${PROJECT_BINARY_DIR}/doc/copyright "${copyright}")

  include(cmake/DebianChangelog.cmake)
  greet_debian_changelog(CHANGELOG.md ${PROJECT_BINARY_DIR}/doc/changelog
    ${PROJECT_NAME} "${CPACK_PACKAGE_CONTACT}")
  install(FILES ${PROJECT_BINARY_DIR}/doc/copyright
    ${PROJECT_BINARY_DIR}/doc/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
greet writes a line feed, a space and "Hello, world!" to standard output,
with no line break after it, and exits with status 0. If the greeting
cannot be written, it says why on standard error and exits with status 1.]])
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packages whose bytes depend on the commit alone: see the three scripts.
set(CPACK_GREET_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-pre-build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-post-build.cmake)
include(CPack)

# The source archive, NAME-VERSION.tar.gz, made with GNU tar and gzip.
if(CMAKE_HOST_UNIX AND NOT WIN32)
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -D BINARY_DIR=${PROJECT_BINARY_DIR}
      -D NAME=${PROJECT_NAME}-${PROJECT_VERSION}
      -P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
    VERBATIM)
endif()
