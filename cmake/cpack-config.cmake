# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT

# Read by CPack before it stages and strips the files of each package.
# Every time that CPack and the tools it runs write comes from here (strip
# stamps a Windows program with it), so that the packages of one commit are
# the same bytes whenever and wherever they are made.
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
greet_source_date_epoch(epoch ${CPACK_GREET_SOURCE_DIR})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
