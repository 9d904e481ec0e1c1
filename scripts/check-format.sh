#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the repository is as clang-format leaves it,
# with the committed .clang-format. The formatter is named by its version,
# Debian 12's, since another version lays the same code out otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
scripts/install-deps.sh "$formatter"
# Tracked files and new ones not yet added (a fresh clone has only the former).
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
# Each place that would change is a warning; the formatter fails on a file it cannot read.
report=$("$formatter" --dry-run "${files[@]}" 2>&1)
mapfile -t unformatted < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*\[-Wclang-format-violations\]$/\1/p' <<<"$report" |
                           sort -u)
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted as .clang-format says (${#unformatted[@]} of ${#files[@]} files):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Fix: $formatter -i ${unformatted[*]}" >&2
  exit 1
fi
echo "Formatted: all ${#files[@]} C++ files"
