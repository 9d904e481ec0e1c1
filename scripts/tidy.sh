#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy's checks in .clang-tidy (bugprone-*, performance-*) over every C++
# source of the program, its tests, tools and benchmarks, held to the findings
# committed in scripts/tidy-baseline.txt: fails when a check finds more in a
# file than the baseline counts, and says where. Fewer is good news: then
# `scripts/tidy.sh --update` writes the new counts into the baseline, to be
# committed with the change that removed them.
# Configures build-tidy/ of its own (the compilation database and the moc
# files, nothing compiled), so it can run beside a build or the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
update=false
[ "${1:-}" = --update ] && update=true
tidy=clang-tidy-14
scripts/install-deps.sh "$tidy"
baseline=scripts/tidy-baseline.txt
out=build-tidy
jobs=${TIDY_JOBS:-$(nproc)}
start=$(date +%s)

mkdir -p "$out"
if ! cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
     -DVARNOKET_GUIDE_PICTURES=OFF >"$out/configure.log" 2>&1; then
  cat "$out/configure.log"
  exit 1
fi
# The moc step alone of every target (the sources include what it makes), without building the targets.
find "$out" -name AutogenInfo.json -print0 |
  xargs -0 -P "$jobs" -I{} cmake -E cmake_autogen {} RelWithDebInfo >"$out/moc.log" 2>&1 ||
  { cat "$out/moc.log"; exit 1; }

# Every source the build compiles, each analysed once, its findings in a file of its own.
mapfile -t sources < <(git ls-files 'src/*.cpp' 'sim/*.cpp' 'tests/*.cpp' 'tools/*.cpp' 'bench/*.cpp' |
                       while read -r f; do grep -qF "\"file\": \"$PWD/$f\"" "$out/compile_commands.json" && echo "$f"; done)
rm -rf "$out/findings" && mkdir -p "$out/findings"
printf '%s\n' "${sources[@]}" |
  xargs -P "$jobs" -I{} sh -c 'nice "$0" -p "$1" --quiet "$2" >"$1/findings/$(echo "$2" | tr / _).txt" 2>/dev/null || true' \
    "$tidy" "$out" {}

# A source clang could not read is not analysed: that is a failure, not a clean file.
broken=$(grep -h ": error: " "$out"/findings/*.txt || true)
if [ -n "$broken" ]; then
  echo "clang-tidy could not analyse every source:" >&2
  sort -u <<<"$broken" >&2
  exit 1
fi

# A finding in a header is told by every source that includes it: each place
# counted once, then counted per check and file of the repository.
current=$(cat "$out"/findings/*.txt |
  sed -n "s|^$PWD/\([^:]*\):\([0-9]*\):\([0-9]*\): warning: .* \[\([^]]*\)\]\$|\1 \2 \3 \4|p" |
  awk '$1 ~ /^(src|sim|tests|tools|bench)\// { n = split($4, checks, ","); for (i = 1; i <= n; i++)
         if (checks[i] ~ /^(bugprone|performance)-/) print checks[i], $1, $2, $3 }' |
  sort -u | awk '{ print $1, $2 }' | sort | uniq -c | awk '{ print $2, $3, $1 }')

echo "clang-tidy: ${#sources[@]} sources in $(($(date +%s) - start)) s; findings per check:"
awk '{ n[$1] += $3 } END { for (c in n) printf "  %-52s %d\n", c, n[c] }' <<<"$current" | sort

if $update; then
  { echo "# clang-tidy's findings per check and file (scripts/tidy.sh): no file may have more."
    echo "# check file count"
    [ -z "$current" ] || echo "$current"; } >"$baseline"
  echo "Baseline written: $baseline"
  exit 0
fi

# More than the baseline, check by check and file; fewer, said too.
report=$(awk 'FNR == NR { if ($0 !~ /^#/ && NF == 3) was[$1 " " $2] = $3; next }
              { now[$1 " " $2] = $3 }
              END { for (k in now) if (now[k] > was[k] + 0) printf "more %s: %d, baseline %d\n", k, now[k], was[k] + 0
                    for (k in was) if (now[k] + 0 < was[k]) printf "fewer %s: %d, baseline %d\n", k, now[k] + 0, was[k] }' \
         "$baseline" - <<<"$current" | sort)
if grep -q '^fewer' <<<"$report"; then
  echo "Fewer findings than the baseline (scripts/tidy.sh --update, and commit it):"
  grep '^fewer' <<<"$report" | sed 's/^fewer /  /'
fi
if grep -q '^more' <<<"$report"; then
  echo "More findings than the baseline:" >&2
  grep '^more' <<<"$report" | sed 's/^more /  /' >&2
  echo "Their places (build-tidy/findings/ holds each source's report):" >&2
  grep '^more' <<<"$report" | while read -r _ check file _; do
    file=${file%:}
    cat "$out"/findings/*.txt | grep -F "$PWD/$file:" | grep -F "[$check" | sort -u | sed "s|^$PWD/|  |" >&2
  done
  exit 1
fi
echo "clang-tidy: no more findings than the baseline"
