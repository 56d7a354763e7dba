#!/bin/sh
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
# Starts and stops the Wine that the Windows test cases share, in the prefix
# named by WINEPREFIX.
#
#   wine_server.sh start WINE WINESERVER LOG
#   wine_server.sh stop WINESERVER
#
# start creates the prefix (Wine reports on its first run there) and keeps
# one server and Wine's system processes running, with their output in LOG.
# Started by a case instead, the system processes would inherit that case's
# standard error and hold it open long after the program ended.
set -eu

case "$1" in
start)
  "$3" -k 2>/dev/null || true # a server left behind by an interrupted run
  mkdir -p "$WINEPREFIX"
  "$3" -p </dev/null >/dev/null 2>&1
  "$2" wineboot --init </dev/null >"$4" 2>&1
  ;;
stop)
  "$2" -k || true # no server is running
  "$2" -w
  ;;
*)
  echo "usage: $0 start WINE WINESERVER LOG | stop WINESERVER" >&2
  exit 2
  ;;
esac
