#!/usr/bin/env bash
# Installs the given package with apt-get, starts the installed program under
# a virtual X server until its window shows, then purges the package and
# checks that none of its files is left. Changes the system: run it as root
# (or with sudo) on a machine where that is wanted, as CI is.
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
mapfile -t files < <(dpkg-query -L fintaro-calculator | while read -r f; do [ -f "$f" ] && echo "$f"; done)
echo "Installed ${#files[@]} files"
"$here/shows_window.sh" /usr/bin/fintaro-calculator
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -qq fintaro-calculator >/dev/null
left=0
for f in "${files[@]}"; do
  if [ -e "$f" ]; then echo "left behind: $f"; left=1; fi
done
if dpkg-query -W fintaro-calculator >/dev/null 2>&1 &&
   [ "$(dpkg-query -W -f='${Status}' fintaro-calculator)" != "unknown ok not-installed" ]; then
  echo "still known to dpkg: $(dpkg-query -W -f='${Status}' fintaro-calculator)"; left=1
fi
[ $left -eq 0 ] && echo "Removed cleanly"
exit $left
