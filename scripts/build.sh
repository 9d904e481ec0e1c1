#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (extra arguments go to CMake's configure step).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build
# The build's chatter goes to a log; it is shown only when something fails.
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" && cmake --build build -j"$(nproc)"; } >build/build.log 2>&1; then
  cat build/build.log
  echo "Build failed (log: build/build.log)" >&2
  exit 1
fi
echo "Built (log: build/build.log)"
