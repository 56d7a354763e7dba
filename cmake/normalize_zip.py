#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The greet developers
# SPDX-License-Identifier: MIT
"""Writes a .zip again with nothing in it that depends on who made it,
when, where or in which time zone: members sorted by name, each with the
given time (UTC), mode 0755 if it was executable and 0644 if not, and no
extra fields (owners, further time stamps).

    normalize_zip.py ZIP SOURCE_DATE_EPOCH
"""

import os
import sys
import time
import zipfile


def main() -> int:
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    path, epoch = sys.argv[1], int(sys.argv[2])
    # A .zip holds no time before 1980.
    date_time = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(path) as original:
        members = [(info, original.read(info))
                   for info in sorted(original.infolist(),
                                      key=lambda info: info.filename)]
    rewritten = path + ".tmp"
    with zipfile.ZipFile(rewritten, "w") as result:
        for info, data in members:
            mode = (info.external_attr >> 16) & 0o777
            directory = info.is_dir()
            normal = 0o755 if directory or mode & 0o111 else 0o644
            entry = zipfile.ZipInfo(info.filename, date_time)
            entry.create_system = 3  # Unix, so that the mode is read
            entry.external_attr = ((0o040000 if directory else 0o100000)
                                   | normal) << 16
            entry.compress_type = (zipfile.ZIP_STORED if directory
                                   else zipfile.ZIP_DEFLATED)
            result.writestr(entry, data, compresslevel=9)
    os.replace(rewritten, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
