#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and generates the
# locales the tests use. Does nothing that is already done.
#   scripts/setup-debian.sh               the packages of the Linux build
#   scripts/setup-debian.sh PACKAGE...    those packages instead (and the locales)
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev libfontconfig-dev libgtest-dev libbenchmark-dev
          xvfb xauth locales fonts-liberation2 fonts-dejavu-core poppler-utils
          openbox xdotool x11-utils desktop-file-utils)
# Qt's private headers: a test switches Qt's accessibility on, as a screen reader does.
packages+=(qt6-base-private-dev)
# The XLSX export's library, and the reader its tests check the workbooks with.
packages+=(libxlsxwriter-dev pkg-config python3-openpyxl)
# What the package is made and checked with.
packages+=(dpkg-dev file lintian appstream man-db groff-base)
# A second window manager, one that reads the Motif hints to the letter.
packages+=(icewm)
if [ $# -gt 0 ]; then packages=("$@"); fi
locales=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8 de_CH.UTF-8)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
need_gen=0
for l in "${locales[@]}"; do
  key=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  if ! grep -qx "$key" <<<"$have"; then
    need_gen=1
    "${sudo_cmd[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
if [ $need_gen -eq 1 ]; then
  echo "Generating locales"
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
