#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build and test the program, and to build
# and check its Debian package (libqt6sql6-sqlite: the class journal's database driver;
# qt6-tools-dev, qt6-l10n-tools: lupdate and lrelease for the catalogues;
# libsqlite3-dev: the journal's reader sets SQLite's own limits on the files it reads;
# libqt6sql6-psql: the driver of the school's journal server; postgresql, postgresql-common,
# openssl: the tests' throwaway PostgreSQL cluster with TLS (pg_virtualenv);
# libsodium-dev, pkg-config: the teacher's password and the sealing of records in the shared folder;
# poppler-utils: the test that reads the printed journal back; pandoc: the guide as HTML;
# librsvg2-bin, icoutils: the icons; lintian, appstream, desktop-file-utils: the checks). With --fuzz also clang and its
# libFuzzer runtime (scripts/fuzz.sh).
set -euo pipefail
packages=(build-essential cmake ccache qt6-base-dev qt6-tools-dev qt6-l10n-tools libqt6sql6-sqlite libsqlite3-dev libsodium-dev libqt6sql6-psql qt6-translations-l10n libgl-dev libxkbcommon-dev libgtest-dev libbenchmark-dev
          pkg-config postgresql postgresql-common openssl
          fonts-dejavu-core fonts-liberation2 xvfb xauth imagemagick poppler-utils
          dpkg-dev file pandoc librsvg2-bin icoutils lintian appstream desktop-file-utils)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
