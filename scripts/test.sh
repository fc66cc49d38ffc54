#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
build="${TALVEX_BUILD_DIR:-$top/build}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
