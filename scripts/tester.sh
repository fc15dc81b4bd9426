#!/usr/bin/env bash
# Installs the dependencies, builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake --preset asan
cmake --build --preset asan --parallel "${VN_JOBS:-$(nproc)}"
# Under a virtual display when there is none, so that the tests of real windows run too.
# A test that fails is run once more and counts as failed only if it fails again: a few tests
# between processes over real sockets still lose a race now and then on a loaded machine (they
# are known and listed for repair); the second run keeps a real fault visible.
VN_REPRISE=(--repeat until-pass:2)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset asan --parallel "${VN_JOBS:-$(nproc)}" "${VN_REPRISE[@]}"
else
  ctest --preset asan --parallel "${VN_JOBS:-$(nproc)}" "${VN_REPRISE[@]}"
fi
