#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, checks it, installs it, checks the installed program, and removes it
# again. It installs and removes a system package: for CI and test machines only.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
id=org.varnoket.Varnoket
fail() { echo "test-package: $*" >&2; exit 1; }

# The validators, and the fonts the package asks for so that dpkg finds every dependency.
scripts/install-deps.sh desktop-file-utils appstream lintian fonts-liberation
scripts/package.sh
deb=$(echo build/varnoket_*.deb)

# Debian's own checks of a package: an error fails the test; warnings and notes are shown.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || fail "lintian found errors"

info=$(dpkg-deb --info "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6printsupport6 \
         libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql fonts-liberation fonts-dejavu-core; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done

trap '$sudo dpkg -P varnoket >/dev/null || true' EXIT
$sudo dpkg -i "$deb"
installed=$(dpkg-query -L varnoket)

desktop=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
[ -f "/usr/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$desktop").svg" ] ||
  fail "the menu entry's icon is not installed"
[ -f /usr/share/man/man1/varnoket.1.gz ] && [ -f /usr/share/man/man1/varnoket-sim.1.gz ] ||
  fail "man pages missing"
doc=/usr/share/doc/varnoket
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "$doc/copyright is not in the machine-readable format"
[ "$(zcat "$doc/changelog.Debian.gz" | sed -n '1s/^varnoket (\([^)]*\)).*/\1/p')" = \
  "$(dpkg-query -W -f='${Version}' varnoket)" ] || fail "the changelog's newest entry is not the package's version"
[ -f /usr/share/varnoket/sql/archive-server.sql ] || fail "the archive server's SQL is not installed"
# Signing asks PAM for the service "varnoket": its file, kept as a conffile.
pam=/etc/pam.d/varnoket
grep -qx '@include common-auth' "$pam" && grep -qx '@include common-account' "$pam" ||
  fail "$pam is not installed with the common stacks"
dpkg-query -W -f='${Conffiles}\n' varnoket | grep -q " $pam " || fail "$pam is not a conffile"
guide=/usr/share/doc/varnoket/guide
[ -f "$guide/index.md" ] && [ -f "$guide/images/start-main-window.png" ] && [ -f "$guide/varnoket-guide.pdf" ] ||
  fail "the operator's guide is not installed"

[ "$(command -v varnoket)" = /usr/bin/varnoket ] || fail "varnoket is not on the PATH"
[ "$(command -v varnoket-sim)" = /usr/bin/varnoket-sim ] || fail "varnoket-sim is not on the PATH"
version=$(varnoket --version)
echo "Installed: $version"
[ "$version" = "Varnoket $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)" ] ||
  fail "the newest release in $id.metainfo.xml is not the program's version"
varnoket-sim --help >/dev/null
# The archive check reads a file through Qt's SQLite driver: an empty file is no archive.
scratch=$(mktemp -d)
: >"$scratch/empty.sqlite"
verdict=$(varnoket --verify-archive --archive "$scratch/empty.sqlite" || true)
rm -r "$scratch"
grep -q "is not an archive" <<<"$verdict" || fail "the installed program cannot read an archive: $verdict"
# ... and reaches a server through Qt's PostgreSQL driver: nothing listens on port 1.
verdict=$(varnoket --verify-archive --archive postgresql://127.0.0.1:1/lab || true)
grep -q "Connection refused" <<<"$verdict" || fail "the installed program cannot reach a server: $verdict"
# The installed program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 varnoket --simulator >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended at start (status $status)"

$sudo dpkg -r varnoket >/dev/null
[ -f "$pam" ] || fail "dpkg -r took the administrator's $pam"
$sudo dpkg -P varnoket >/dev/null
trap - EXIT
# Purged, every file it brought goes with it (folders shared with other packages stay).
left=$(while read -r f; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done <<<"$installed" || true)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
echo "Package test passed"
