#!/usr/bin/env bash
# Draws the pictures of the "A propos" dialog (products' pictures, application icons, flags)
# into Ressources/Images and completes its index: builds the small drawing tool beside it in a
# temporary folder and runs it. The pictures are committed; run again only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
OUTIL=$(mktemp -d "${TMPDIR:-/tmp}/dessiner-apropos-XXXXXX")
trap 'rm -rf "$OUTIL"' EXIT
g++ -std=c++20 -O1 -o "$OUTIL/dessiner" scripts/dessiner-images-apropos.cpp \
  $(pkg-config --cflags --libs pangocairo cairo) -ljpeg
"$OUTIL/dessiner" Ressources/Images
