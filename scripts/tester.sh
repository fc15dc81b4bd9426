#!/usr/bin/env bash
# Installs the dependencies, builds the sanitizer build and runs every test, then checks that a
# build outside the checkout and an install find their data (scripts/verifier-hors-source.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
# One code style (seconds): a file out of style stops the run before the build.
scripts/verifier-format.sh
cmake --preset asan
cmake --build --preset asan --parallel "${VN_JOBS:-$(nproc)}"
# Under a virtual display when there is none, so that the tests of real windows run too.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset asan --parallel "${VN_JOBS:-$(nproc)}"
else
  ctest --preset asan --parallel "${VN_JOBS:-$(nproc)}"
fi
# Run as root, the refusals of secrets, folders and the registry again under an ordinary account.
scripts/tester-non-root.sh build/asan
# Every fuzz target built with clang and run 20 s from its seeds, its mutations drawn from one
# fixed seed: a target that no longer builds, or fails on what it reaches, stops the run.
VN_FUZZ_GRAINE=${VN_FUZZ_GRAINE:-1} scripts/tester-fuzz.sh 20
# The programs find their data outside the checkout and once installed (a few minutes: only the
# programs that read the data are built again there, and ccache serves most of it).
scripts/verifier-hors-source.sh
