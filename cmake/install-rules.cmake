# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# What `cmake --install` puts in place, and the packages CPack makes of it:
# a .deb from a Linux build tree configured with GREET_DEB (debian.cmake),
# a .zip from the Windows one; and the source archive (the `dist` target).

set(CPACK_PACKAGE_CONTACT "The greet developers <greet@example.org>"
  CACHE STRING "Maintainer of the packages, as \"Name <address>\"")

# Directories made by the install get these modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # A folder to unpack anywhere: the program, its licence and a README for
  # Windows users, both text files with Windows line ends.
  install(TARGETS greet RUNTIME DESTINATION .)
  configure_file(LICENSES/MIT.txt LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(src/README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_BINARY_DIR}/README.txt
    DESTINATION .)
else()
  install(TARGETS greet)
  # Stripped as Debian's dh_strip strips a program: the .comment and .note
  # sections go too, which strip alone keeps.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\"
          --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/greet\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  install(FILES src/greet.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(GREET_DEB)
    include(cmake/debian.cmake)
  endif()
endif()

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
# Packages whose bytes depend on the commit alone: see the three scripts.
set(CPACK_GREET_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_GREET_DEB ${GREET_DEB})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-pre-build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-post-build.cmake)
include(CPack)

# The source archive, NAME-VERSION.tar.gz, made by git archive.
if(CMAKE_HOST_UNIX AND NOT WIN32)
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -D BINARY_DIR=${PROJECT_BINARY_DIR}
      -D NAME=${PROJECT_NAME}-${PROJECT_VERSION}
      -P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
    VERBATIM)
endif()
