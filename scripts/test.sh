#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
build="${TALVEX_BUILD_DIR:-$top/build}"
# No mDNS discovery query of the programs under test leaves this machine.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TALVEX_MDNS_LOOPBACK_ONLY=1
cd "$build"
# One test more than there are cores: the longest tests (the road, the CUPS
# intake) spend much of their time waiting for the programs they drive.
ctest --output-on-failure --parallel "$(( $(nproc) + 1 ))" --timeout 600 "$@"
