# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Writes a Debian changelog made from CHANGELOG.md, whose entries are
# "## VERSION (YYYY-MM-DD)" headings followed by "- " items, so that the
# release history is kept in one place. The newest entry must be this
# version's.
function(greet_debian_changelog changelog_md output package maintainer)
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
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog_md} has no entry for version "
      "${PROJECT_VERSION} at its top (the newest is '${newest}').")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${output} "${text}")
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
