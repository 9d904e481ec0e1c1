#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/varnoket_VERSION_ARCH.deb from this source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
# CPack reads the linked libraries with `file` and dpkg-shlibdeps (dpkg-dev).
scripts/install-deps.sh file dpkg-dev
# A package never carries the sanitizers and always the guide's pictures,
# whatever build/ was configured with before.
scripts/build.sh -DVARNOKET_SANITIZE=OFF -DVARNOKET_GUIDE_PICTURES=ON
cd build
rm -f varnoket_*.deb
if ! cpack -G DEB >cpack.log 2>&1; then
  cat cpack.log
  echo "Packaging failed (log: build/cpack.log)" >&2
  exit 1
fi
ls -1 "$PWD"/varnoket_*.deb
