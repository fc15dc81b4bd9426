#!/usr/bin/env bash
# Draws the page-tab strips, the entities' and the product's pictures, the wait animations'
# frames and the replacement ticks into Ressources/Images and sets their lines in its index:
# builds the small drawing tool (scripts/dessiner-icones.cpp) in a temporary folder and runs it
# on the Material Design Icons font. The pictures are committed; run again only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
POLICE=${POLICE_MDI:-/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf}
if [ ! -f "$POLICE" ]; then
  echo "Police Material Design Icons introuvable : $POLICE (paquet fonts-materialdesignicons-webfont)" >&2
  exit 1
fi
OUTIL=$(mktemp -d "${TMPDIR:-/tmp}/dessiner-icones-XXXXXX")
trap 'rm -rf "$OUTIL"' EXIT
g++ -std=c++20 -O1 -o "$OUTIL/dessiner" scripts/dessiner-icones.cpp $(pkg-config --cflags --libs cairo-ft cairo freetype2)
"$OUTIL/dessiner" Ressources/Images "$POLICE"
