#!/usr/bin/env bash
# A fuzz campaign: builds the fuzz preset, runs every target for SECONDES (default 300), PARALLELES
# at a time (default half the cores), each on a copy of its seed corpus, then prints per target
# the executions, the coverage reached and the findings.
#
#   scripts/fuzz-campagne.sh [SECONDES] [PARALLELES]
#
# The inputs found are kept in build/fuzz/trouvailles/<Cible>/ and the logs in
# build/fuzz/journaux/ until the next campaign. An input that runs longer than 10 s is a finding.
# The exit status is non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-300}
paralleles=${2:-$(($(nproc) / 2))}
[ "$paralleles" -ge 1 ] || paralleles=1
sortie=build/fuzz

statut=0
VN_JOBS=$paralleles VN_FUZZ_SORTIE=$sortie VN_FUZZ_DELAI=10 scripts/tester-fuzz.sh "$duree" >/dev/null || statut=$?

printf '\n%-32s | %12s | %8s | %s\n' "cible" "exécutions" "couverture" "trouvailles"
for journal in "$sortie"/journaux/*.log; do
  nom=$(basename "$journal" .log)
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' | tail -n 1 || true)
  couverture=$(grep -o 'cov: [0-9]*' "$journal" | tail -n 1 | grep -o '[0-9]*$' || true)
  trouvailles=$(find "$sortie/trouvailles/$nom" -type f 2>/dev/null | wc -l)
  # A run that stopped without leaving an input (a fault at exit) is a finding all the same.
  if [ "$trouvailles" -eq 0 ] && grep -q "^$nom  *TROUVÉ" "$sortie/bilan.txt" 2>/dev/null; then
    trouvailles="échec sans entrée (journal)"
  fi
  printf '%-32s | %12s | %10s | %s\n' "$nom" "${execs:-?}" "${couverture:-?}" "$trouvailles"
done
exit "$statut"
