#!/usr/bin/env bash
# Builds the fuzz preset (clang) and runs every libFuzzer target over its seed corpus for a short
# time, all at once: a target that no longer builds, or that fails on its seeds or on what it
# reaches from them, fails the run, with the end of its log and the input it found.
#
#   scripts/tester-fuzz.sh [SECONDES]      20 s per target unless told
#
# The jobs come from VN_JOBS (default: every core), as in scripts/tester.sh. With VN_FUZZ_SORTIE
# the run goes to that folder and stays there, findings or not (scripts/fuzz-campagne.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-20}
jobs=${VN_JOBS:-$(nproc)}

cmake --preset fuzz
cmake --build --preset fuzz --parallel "$jobs"

# A fresh folder per run: the runner copies the seeds there, so the checked-in corpus is never
# rewritten, and what a run finds is kept until the next run.
if [ -n "${VN_FUZZ_SORTIE:-}" ]; then
  sortie=$VN_FUZZ_SORTIE
  mkdir -p "$sortie"
else
  sortie=$(mktemp -d "${TMPDIR:-/tmp}/tester-fuzz-XXXXXX")
fi
statut=0
scripts/fuzzer-tout.sh -t "$duree" -j "$jobs" -o "$sortie" || statut=$?
if [ "$statut" -ne 0 ]; then
  for journal in "$sortie"/journaux/*.log; do
    nom=$(basename "$journal" .log)
    if grep -q "^$nom  *TROUVÉ" "$sortie/bilan.txt"; then
      echo "---- fuzz_$nom ($journal; the input: $sortie/trouvailles/$nom/)" >&2
      tail -n 40 "$journal" >&2
    fi
  done
  exit "$statut"
fi
[ -n "${VN_FUZZ_SORTIE:-}" ] || rm -rf "$sortie"
