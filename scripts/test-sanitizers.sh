#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-asan
start=$(date +%s)
if ! { cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOKET_SANITIZE=ON "$@" \
       && cmake --build build-asan -j"$(nproc)"; } >build-asan/build.log 2>&1; then
  cat build-asan/build.log
  echo "Sanitizer build failed (log: build-asan/build.log)" >&2
  exit 1
fi
built=$(date +%s)
echo "Sanitizer build: $((built - start)) s (log: build-asan/build.log)"
# Leak detection stays on: the whole suite, Qt's plugins included, runs without a leak report.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd build-asan
ctest --output-on-failure -j"$(nproc)"
echo "Sanitizer tests: $(($(date +%s) - built)) s"
