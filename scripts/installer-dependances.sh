#!/usr/bin/env bash
# Installs every Debian package the console needs to build, test and run.
# This is the only place where packages are named. Safe to run again.
set -euo pipefail

# What the installed console reads at run time besides its libraries: the faces it names (DejaVu;
# metric-compatible stand-ins for Arial, Courier New and Calibri; the emoji face that fontconfig
# gives for "Segoe UI Emoji") and the French dictionary of its spell check. The Debian package depends on the first list and
# recommends the second (cmake/Paquet.cmake reads both lines: keep each list on one line).
POLICES_EXECUTION=(fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito fonts-noto-color-emoji)
DONNEES_EXECUTION=(hunspell-fr)

PAQUETS=(
  # build tools
  build-essential cmake ninja-build pkg-config ccache git
  # the linker of the test programs: a tenth of the time of the default one for the same output
  lld
  # the code style check (scripts/verifier-format.sh)
  clang-format-14
  # the generator of the declared services (scripts/generer_services.py)
  python3
  clang-14 libclang-rt-14-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # zip archives made and checked by the tests
  zip unzip
  # libraries
  zlib1g-dev libpcre2-dev libicu-dev libssl-dev libcurl4-openssl-dev libidn2-dev
  libxml2-dev libxmlsec1-dev nlohmann-json3-dev libpacparser-dev libpsl-dev
  libcairo2-dev libpango1.0-dev libpng-dev libjpeg62-turbo-dev libgdk-pixbuf-2.0-dev libsdl2-dev
  libhunspell-dev "${DONNEES_EXECUTION[@]}" libcups2-dev libqrencode-dev libqpdf-dev
  # the spooler that the printing tests start privately (cupsd on a socket of their own)
  cups-daemon cups-client
  # the PDF tests read the exported documents as a reader would (encryption, information, pages)
  qpdf poppler-utils
  # resources
  fonts-materialdesignicons-webfont
  "${POLICES_EXECUTION[@]}"
  # makes the icon font at build time
  python3-fonttools
  # the Debian package (cpack -G DEB: dpkg-shlibdeps)
  dpkg-dev fakeroot
  # headless screenshots of the console
  xvfb
  # the tests that drive the console's program on a display of their own (tests/Scripts): a window
  # manager, the X input and window tools (xdotool, xwininfo, xprop), screenshots and their
  # comparison (import, compare)
  openbox xdotool x11-utils imagemagick
)

manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${manquants[@]}"
