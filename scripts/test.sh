#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings fail the build here, and the guide's pictures are taken, whatever
# build/ was configured with before.
scripts/build.sh -DVARNOKET_WERROR=ON -DVARNOKET_GUIDE_PICTURES=ON
cd build
ctest --output-on-failure -j"$(nproc)"
