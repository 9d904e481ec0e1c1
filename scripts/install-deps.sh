#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need, and only what is missing.
# Extra package names given as arguments are installed the same way.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-serialport-dev fonts-dejavu-core xvfb xauth)
# Keys typed through the X server in the keyboard tests.
packages+=(xdotool)
# The report and canvas font (Liberation Sans stands in for Arial), and the PDF tools the report tests read it back with.
packages+=(fonts-liberation poppler-utils)
# The results archive: Qt SQL (its headers come with qt6-base-dev) and its SQLite driver, a plugin no linker asks for.
packages+=(libqt6sql6-sqlite)
# The archive on the lab's server: Qt's PostgreSQL driver, and the server the tests start for themselves.
packages+=(libqt6sql6-psql postgresql)
# History's CSV export, opened by a spreadsheet in the archive test to show that no field runs as a formula.
packages+=(libreoffice-calc)
# Signing in to sign: PAM, and a PAM stack of the tests' own (pam_wrapper with pam_matrix).
packages+=(libpam0g-dev libpam-wrapper)
# Translations: lupdate and lrelease, their CMake functions (qt6-tools-dev), and Qt's own translations of its dialogs' buttons.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
missing=()
for p in "${packages[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
