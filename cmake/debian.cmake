# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# What the .deb needs beyond the program and its manual page, kept apart
# from the install rules, which include this file where GREET_DEB is on
# (the package preset): the licence in Debian's machine-readable copyright
# format and the release history as a Debian changelog, both made from the
# one copy in the source tree, and the package's description. Configuring
# fails here, and only here, unless CHANGELOG.md's newest entry is this
# version's and bears the manual page's date: a release says the same
# thing everywhere.

# Debian's changelog made from CHANGELOG.md, whose entries are
# "## VERSION (YYYY-MM-DD)" headings followed by "- " items. Sets
# <out>_version and <out>_date to the newest entry's.
function(greet_debian_changelog out changelog_md output package maintainer)
  file(STRINGS ${changelog_md} lines ENCODING UTF-8)
  set(text "")
  set(entry "")
  set(newest "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
      string(APPEND text "${entry}")
      set(version ${CMAKE_MATCH_1})
      if(newest STREQUAL "")
        set(newest ${version})
        set(${out}_date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}"
          PARENT_SCOPE)
      endif()
      greet_rfc2822_date(date ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
      string(APPEND text "${package} (${version}) unstable; urgency=medium\n\n")
      set(entry "\n -- ${maintainer}  ${date}\n\n")
    elseif(NOT newest STREQUAL "" AND line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(NOT newest STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(NOT newest STREQUAL "" AND NOT line STREQUAL "")
      message(FATAL_ERROR "${changelog_md}: not an item of an entry: ${line}")
    endif()
  endforeach()
  string(APPEND text "${entry}")
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${output} "${text}")
  set(${out}_version "${newest}" PARENT_SCOPE)
endfunction()

# "Sun, 20 Dec 2026 00:00:00 +0000" for a date, as Debian's changelog wants.
function(greet_rfc2822_date out year month day)
  math(EXPR month "${month}")  # drop a leading zero
  math(EXPR day "${day}")
  # Sakamoto's day-of-week method; 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The manual page's .Dd ("December 20, 2026") as YYYY-MM-DD.
function(greet_manual_date out manual)
  file(STRINGS ${manual} dd REGEX "^\\.Dd " LIMIT_COUNT 1)
  set(months January February March April May June July August September
    October November December)
  if(dd MATCHES "^\\.Dd ([A-Za-z]+) ([0-9]+), ([0-9]+)$")
    list(FIND months ${CMAKE_MATCH_1} month)
  endif()
  if(NOT month GREATER_EQUAL 0)
    message(FATAL_ERROR "${manual}: '${dd}' is not a date such as "
      "'.Dd December 20, 2026'")
  endif()
  math(EXPR month "${month} + 1")
  set(day ${CMAKE_MATCH_2})
  foreach(part IN ITEMS month day)
    if(${part} LESS 10)
      set(${part} "0${${part}}")
    endif()
  endforeach()
  set(${out} "${CMAKE_MATCH_3}-${month}-${day}" PARENT_SCOPE)
endfunction()

set(doc ${PROJECT_BINARY_DIR}/debian)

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
file(WRITE ${doc}/copyright "${copyright}")

greet_debian_changelog(newest CHANGELOG.md ${doc}/changelog
  ${PROJECT_NAME} "${CPACK_PACKAGE_CONTACT}")
greet_manual_date(manual_date src/greet.1)
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md has no entry for version "
    "${PROJECT_VERSION} at its top (the newest is '${newest_version}').")
endif()
if(NOT newest_date STREQUAL manual_date)
  message(FATAL_ERROR "CHANGELOG.md dates ${PROJECT_VERSION} "
    "${newest_date}, but the manual page's .Dd says ${manual_date}.")
endif()

install(FILES ${doc}/copyright ${doc}/changelog
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian's Developer's Reference (6.2.2): the synopsis is a phrase that
# completes "greet is a ...".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console program that writes a greeting")
set(CPACK_PACKAGE_DESCRIPTION [[
greet writes a line feed, a space and "Hello, world!" to standard output,
with no line break after it, and exits with status 0. If the greeting
cannot be written, it says why on standard error and exits with status 1.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
