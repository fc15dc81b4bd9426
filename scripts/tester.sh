#!/usr/bin/env bash
# Installs the dependencies, builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake --preset asan
cmake --build --preset asan --parallel "${VN_JOBS:-$(nproc)}"
ctest --preset asan --parallel "${VN_JOBS:-$(nproc)}"
