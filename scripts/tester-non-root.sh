#!/usr/bin/env bash
# Root reads a file of mode 0 and writes into a read-only folder, so the refusals of the secrets,
# the system folders and the registry never happen under it: run as root (as CI is), this runs
# those test programs again under an unprivileged account, which it creates when it is missing.
# Run by an ordinary account, there is nothing to add: ctest ran them as that account already.
#
#   scripts/tester-non-root.sh [build folder, build/asan by default]
set -euo pipefail
cd "$(dirname "$0")/.."
CONSTRUCTION="$(realpath "${1:-build/asan}")"
COMPTE="${VN_COMPTE_ESSAIS:-vn-essais}"
# The programs, and the tests of theirs that the account must run rather than skip: a skip there
# would mean the refusal is still not tried.
PROGRAMMES=(tests/tests_plateforme_systeme tests/tests_plateforme_registre)
FILTRE='FichierSecret.*:DossiersSysteme.*:RegistreTest.*:RegistreXml.*'
NON_SAUTES=(FichierSecret.FichierIllisibleSignaleLeSysteme RegistreTest.RucheEndommageeNonEcraseeEtRucheNonModifiable)

if [ "$(id -u)" -ne 0 ]; then
  echo "tester-non-root : compte ordinaire, les tests ont déjà tourné sans privilèges."
  exit 0
fi
if ! id -u "$COMPTE" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$COMPTE"
fi
UID_COMPTE="$(id -u "$COMPTE")"
GID_COMPTE="$(id -g "$COMPTE")"

# The account reaches the programs through every folder above them.
for p in "${PROGRAMMES[@]}"; do
  if ! setpriv --reuid="$UID_COMPTE" --regid="$GID_COMPTE" --init-groups test -x "$CONSTRUCTION/$p"; then
    echo "tester-non-root : $CONSTRUCTION/$p absent ou inaccessible au compte $COMPTE." >&2
    exit 1
  fi
done

# Its own home, configuration, data, run-time and temporary folders.
RACINE="$(mktemp -d /tmp/vn-non-root-XXXXXX)"
trap 'rm -rf "$RACINE"' EXIT
mkdir -p "$RACINE"/{home,config,data,run,tmp}
chmod 700 "$RACINE"/run
chown -R "$UID_COMPTE:$GID_COMPTE" "$RACINE"

ECHEC=0
for p in "${PROGRAMMES[@]}"; do
  SORTIE="$RACINE/$(basename "$p").txt"
  echo "tester-non-root : $p sous le compte $COMPTE"
  # The sanitizers' options of the test preset (CMakePresets.json).
  if ! (cd "$RACINE/tmp" && setpriv --reuid="$UID_COMPTE" --regid="$GID_COMPTE" --init-groups -- \
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$RACINE/home" USER="$COMPTE" LOGNAME="$COMPTE" \
    XDG_CONFIG_HOME="$RACINE/config" XDG_DATA_HOME="$RACINE/data" XDG_RUNTIME_DIR="$RACINE/run" TMPDIR="$RACINE/tmp" \
    VN_SOURCES="$PWD" \
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$CONSTRUCTION/$p" --gtest_filter="$FILTRE" >"$SORTIE" 2>&1); then
    ECHEC=1
  fi
  cat "$SORTIE"
done
for t in "${NON_SAUTES[@]}"; do
  if ! grep -q "^\[       OK \] $t " "$RACINE"/*.txt; then
    echo "tester-non-root : $t n'a pas réussi sous le compte $COMPTE (sauté, absent ou en échec)." >&2
    ECHEC=1
  fi
done
exit "$ECHEC"
