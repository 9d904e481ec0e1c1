#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it on the built-in simulated instrument.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/src/app/varnoket --simulator "$@"
