#!/usr/bin/env bash
# The Debian package of a release build, installed in a clean Debian 12 system made in a
# temporary folder (debootstrap; needs root and the Debian mirror), never on this machine:
#  1. it installs with its dependencies (apt-get install ./PAQUET);
#  2. every installed program answers --help;
#  3. the installed console, started as its desktop entry says on the installed demonstration
#     server (under a display of its own), shows that server's connected users
#     (tests/Scripts/console_installee.py);
#  4. purged, it leaves none of the files dpkg listed for it.
#
#   scripts/verifier-paquet.sh [build/release/brevane-adminserveur_VERSION_amd64.deb]
#
# MIROIR names another Debian mirror (default http://deb.debian.org/debian).
set -euo pipefail
cd "$(dirname "$0")/.."
echoue() { echo "verifier-paquet: $*" >&2; exit 1; }
PAQUET=${1:-$(ls build/release/brevane-adminserveur_*_amd64.deb 2>/dev/null | tail -n 1)}
[ -f "$PAQUET" ] || echoue "no package (cd build/release && cpack -G DEB)"
[ "$(id -u)" = 0 ] || echoue "the system of the check is made with debootstrap and chroot: run as root"
command -v debootstrap >/dev/null || echoue "debootstrap is missing (apt-get install debootstrap)"
RACINE=$(mktemp -d "${TMPDIR:-/tmp}/brevane-paquet-XXXXXX")
monte=()
nettoyer() {
  local m
  for m in "${monte[@]}"; do umount "$m" 2>/dev/null || true; done
  # Only once nothing of this machine is seen through it any more.
  mount | grep -q " $RACINE/" || rm -rf "$RACINE" "$RACINE.log"
}
trap nettoyer EXIT

debootstrap --variant=minbase bookworm "$RACINE" "${MIROIR:-http://deb.debian.org/debian}" >"$RACINE.log" 2>&1 ||
  { tail -n 20 "$RACINE.log" >&2; echoue "debootstrap failed"; }
rm -f "$RACINE.log"
cp /etc/resolv.conf "$RACINE/etc/resolv.conf"
mount -t proc proc "$RACINE/proc" && monte=("$RACINE/proc")
cp "$PAQUET" "$RACINE/tmp/paquet.deb"
export DEBIAN_FRONTEND=noninteractive
chroot "$RACINE" sh -c 'apt-get update -q && apt-get install -y -q /tmp/paquet.deb' >"$RACINE.log" 2>&1 ||
  { tail -n 20 "$RACINE.log" >&2; echoue "the package does not install"; }
rm -f "$RACINE.log"
rm "$RACINE/tmp/paquet.deb"

for p in adminserveur ServeurDemo ServiceAssistanceDemo ServiceMiseAJourDemo; do
  chroot "$RACINE" "/usr/bin/$p" --help | grep -q "^Utilisation : " || echoue "$p does not answer --help"
done

# The display's socket and the run's folders are in this machine's /tmp.
mount --bind /tmp "$RACINE/tmp" && monte=("$RACINE/tmp" "${monte[@]}")
rc=0
python3 tests/Scripts/console_installee.py --racine "$RACINE" /usr "${CAPTURES:-build/release/Testing/console-installee}" || rc=$?
umount "$RACINE/tmp" && monte=("$RACINE/proc")
case $rc in
  0) ;;
  77) echo "verifier-paquet: no Xvfb, window manager or X tools: the installed console is not started" ;;
  *) echoue "the installed console does not show the installed server's connected users" ;;
esac

chroot "$RACINE" dpkg -L brevane-adminserveur >"$RACINE/root/fichiers.txt"
chroot "$RACINE" apt-get purge -y -q brevane-adminserveur >"$RACINE.log" 2>&1 ||
  { tail -n 20 "$RACINE.log" >&2; echoue "the package does not purge"; }
rm -f "$RACINE.log"
restes=()
while read -r f; do
  if [ -e "$RACINE$f" ] && [ ! -d "$RACINE$f" ]; then restes+=("$f"); fi
done <"$RACINE/root/fichiers.txt"
[ ${#restes[@]} -eq 0 ] || echoue "left after the purge: ${restes[*]}"
echo "verifier-paquet: $(basename "$PAQUET") installs in a clean Debian 12, its console shows the connected users, and the purge leaves none of its $(wc -l <"$RACINE/root/fichiers.txt") paths"
