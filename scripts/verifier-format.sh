#!/usr/bin/env bash
# The tree keeps one code style: clang-format 14 with the root's .clang-format changes nothing.
#   scripts/verifier-format.sh          checks, lists the files out of style, exits 1 if any
#   scripts/verifier-format.sh --appliquer   formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=$(command -v clang-format-14 || true)
[ -n "$FORMAT" ] || { echo "verifier-format: clang-format-14 is missing (scripts/installer-dependances.sh)" >&2; exit 1; }
mapfile -d '' FICHIERS < <(find Plateforme CommunProduits AdminServeur Simulateurs tests bench fuzz \
  \( -name '*.cpp' -o -name '*.h' \) -not -path '*/corpus/*' -print0 | sort -z)
if [ "${1:-}" = "--appliquer" ]; then
  printf '%s\0' "${FICHIERS[@]}" | xargs -0 -P "$(nproc)" -n 20 "$FORMAT" -i --style=file
  exit 0
fi
# One pass over the tree, in parallel; each file out of style is named by clang-format's message.
HORS_STYLE=$(printf '%s\0' "${FICHIERS[@]}" |
  xargs -0 -P "$(nproc)" -n 50 "$FORMAT" --style=file --dry-run --Werror 2>&1 >/dev/null |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$HORS_STYLE" ]; then
  echo "verifier-format: out of style (scripts/verifier-format.sh --appliquer formats them):" >&2
  printf '  %s\n' $HORS_STYLE >&2
  exit 1
fi
