#!/usr/bin/env bash
# Regenerates the screenshot references and lists the ones that changed, each with its review
# picture (the old reference, the new capture and their differences side by side): look at every
# picture before committing its reference.
#
#   scripts/revue-captures.sh [GTEST_FILTER]
#
# Runs the capture suites (…DeathTest, or the filter given) of every test program already built in
# $VN_CONSTRUCTION (build/asan), $VN_JOBS at a time, with VN_MAJ_REFERENCES=1, under Xvfb when
# there is no display. A capture that matches its reference within its tolerance leaves it as it
# is. The pictures go to <build>/tests/captures/revue/, emptied first; the programs' output to
# <build>/tests/captures/revue-journaux/. Ends with 1 when a program failed.
set -euo pipefail
cd "$(dirname "$0")/.."
RACINE=$PWD
CONSTRUCTION=$(realpath "${VN_CONSTRUCTION:-build/asan}")
FILTRE=${1:-*DeathTest*}
JOBS=${VN_JOBS:-6}
CAPTURES="$CONSTRUCTION/tests/captures"

if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "revue-captures : ni affichage ni xvfb-run, les captures ne peuvent pas être faites" >&2
    exit 2
  fi
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

mapfile -t PROGRAMMES < <(find "$CONSTRUCTION/tests" -maxdepth 1 -type f -executable -name 'tests_*' | sort)
if [ "${#PROGRAMMES[@]}" -eq 0 ]; then
  echo "revue-captures : aucun programme de tests dans $CONSTRUCTION/tests (construisez-les d'abord)" >&2
  exit 2
fi
rm -rf "$CAPTURES/revue" "$CAPTURES/revue-journaux"
mkdir -p "$CAPTURES/revue-journaux"

# The test preset's settings, and the working folder CTest gives the tests.
export VN_MAJ_REFERENCES=1 VN_SOURCES="$RACINE"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export FILTRE CAPTURES
cd "$CONSTRUCTION/tests"
ECHECS=0
printf '%s\n' "${PROGRAMMES[@]}" | xargs -P "$JOBS" -I{} sh -c \
  'p="$1"; "$p" --gtest_filter="$FILTRE" --gtest_brief=1 >"$CAPTURES/revue-journaux/$(basename "$p").txt" 2>&1 ||
   { echo "revue-captures : $(basename "$p") a échoué (voir $CAPTURES/revue-journaux/$(basename "$p").txt)" >&2; exit 1; }' \
  sh {} || ECHECS=1

mapfile -t REVUES < <(cd "$CAPTURES/revue" 2>/dev/null && find . -name '*.png' | sed 's|^\./||' | sort)
if [ "${#REVUES[@]}" -eq 0 ]; then
  echo "Aucune référence n'a changé."
else
  echo "${#REVUES[@]} référence(s) changée(s) ou nouvelle(s) : regardez chaque image (avant | après | différences) avant de valider sa référence."
  for r in "${REVUES[@]}"; do
    echo "  tests/References/$r  ←  $CAPTURES/revue/$r"
  done
fi
exit "$ECHECS"
