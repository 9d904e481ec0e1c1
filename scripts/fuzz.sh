#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the file readers' libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for SECONDS
# (default 600). usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# Targets: recordcodec photometric curve timescan journal (default: all, one after another).
# Each run starts from the committed corpus (tests/fuzz-corpus/TARGET); the inputs
# it finds interesting go to build-fuzz/corpus/TARGET, crashing ones to
# build-fuzz/findings/. A run goes on past a crash, so one run lists them all.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(recordcodec photometric curve timescan journal)
scripts/install-deps.sh clang
mkdir -p build-fuzz/findings
if ! { CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DVARNOKET_FUZZ=ON -DVARNOKET_SANITIZE=ON \
       && cmake --build build-fuzz -j"$(nproc)" $(printf -- '--target fuzz_%s ' "${targets[@]}"); } \
     >build-fuzz/build.log 2>&1; then
  cat build-fuzz/build.log
  exit 1
fi
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t: $seconds s"
  (cd build-fuzz/findings && ../tests/"fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
     -max_total_time="$seconds" -timeout=10 -artifact_prefix="$t-" -dict=../../tests/fuzz/files.dict \
     "../corpus/$t" "../../tests/fuzz-corpus/$t") 2>&1 | tee "build-fuzz/$t.log" | grep -E '^#|INFO: (exiting|fuzzed)|crash' || true
done
