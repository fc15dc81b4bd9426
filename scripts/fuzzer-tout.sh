#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for a given time, several at once, and reports
# per target the executions, the corpus reached and whether it found anything.
#
#   scripts/fuzzer-tout.sh [-t SECONDES] [-j PARALLELES] [-o DOSSIER] [CIBLE...]
#
# Each target starts from a copy of its seeds (fuzz/corpus/<Nom>/) in DOSSIER/corpus/<Nom>, so the
# checked-in seeds are never rewritten; a finding is left in DOSSIER/trouvailles/<Nom>/ and its
# log in DOSSIER/journaux/<Nom>.log. Undefined behaviour and leaks stop a run (halt_on_error=1),
# as in the test build. An input slower than VN_FUZZ_DELAI seconds (default 30) is a finding. With
# VN_FUZZ_GRAINE set, every target draws its mutations from that seed: a run finds again what an
# earlier run of the same code found in the same time, so a check that passed does not fail at
# random later. The exit status is non-zero when any target found something.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
duree=600
paralleles=4
sortie=${TMPDIR:-/tmp}/fuzzer-tout
while getopts "t:j:o:" opt; do
  case $opt in
    t) duree=$OPTARG ;;
    j) paralleles=$OPTARG ;;
    o) sortie=$OPTARG ;;
    *) sed -n 2,12p "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

binaires=$racine/build/fuzz/fuzz
if [ ! -d "$binaires" ]; then
  echo "Pas de build fuzz : cmake --preset fuzz && cmake --build --preset fuzz" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  cibles=("$@")
else
  cibles=()
  for f in "$racine"/fuzz/*.cpp; do
    nom=$(basename "$f" .cpp)
    [ "$nom" = RejouerCorpus ] || cibles+=("$nom")
  done
fi

mkdir -p "$sortie/corpus" "$sortie/trouvailles" "$sortie/journaux"

lancer() {
  local nom=$1 duree=$2 racine=$3 sortie=$4 binaires=$5
  local corpus=$sortie/corpus/$nom trouvailles=$sortie/trouvailles/$nom
  rm -rf "$corpus" "$trouvailles"
  mkdir -p "$corpus" "$trouvailles"
  cp -r "$racine/fuzz/corpus/$nom/." "$corpus/" 2>/dev/null || true
  local statut=0
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$binaires/fuzz_$nom" -max_total_time="$duree" -seed="${VN_FUZZ_GRAINE:-0}" -timeout="${VN_FUZZ_DELAI:-30}" -rss_limit_mb=2048 \
      -artifact_prefix="$trouvailles/" -print_final_stats=1 "$corpus" \
      >"$sortie/journaux/$nom.log" 2>&1 || statut=$?
  local execs unites
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$sortie/journaux/$nom.log" | grep -o '[0-9]*$' || echo '?')
  unites=$(find "$corpus" -type f | wc -l)
  if [ "$statut" -eq 0 ] && [ -z "$(ls -A "$trouvailles")" ]; then
    printf '%-32s ok       %12s exécutions  %6s entrées\n' "$nom" "$execs" "$unites"
  else
    printf '%-32s TROUVÉ   %12s exécutions  (voir %s)\n' "$nom" "$execs" "$trouvailles"
  fi
}
export -f lancer

printf '%s\n' "${cibles[@]}" |
  xargs -P "$paralleles" -I{} bash -c 'lancer "$@"' _ {} "$duree" "$racine" "$sortie" "$binaires" |
  tee "$sortie/bilan.txt"

! grep -q 'TROUVÉ' "$sortie/bilan.txt"
