#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
build="${TALVEX_BUILD_DIR:-$top/build}"
# Neither an mDNS query nor a machine or camera link of the programs under
# test leaves this machine.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TALVEX_MDNS_LOOPBACK_ONLY=1 TALVEX_LOOPBACK_ONLY=1
cd "$build"
# One test more than there are cores: the longest tests (the road, the CUPS
# intake) spend much of their time waiting for the programs they drive.
status=0
ctest --output-on-failure --parallel "$(( $(nproc) + 1 ))" --timeout 600 "$@" || status=$?
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTestsFailed.log ]; then
  # The failures again at the end, where a reader of the run's last lines
  # finds them: each failed test's failed checks, bounded.
  echo
  echo "What the failed tests reported:"
  cut -d: -f2- Testing/Temporary/LastTestsFailed.log | head -n 10 | while read -r name; do
    echo "--- $name"
    awk -v name="$name" '
      $0 ~ "^[0-9]+/[0-9]+ Testing: " name "$" { inside = 1; next }
      inside && /^"[^"]*" end time:/ { exit }
      inside && (/: Failure$/ || /Segmentation|Aborted|terminate called/) { after = 6 }
      inside && after > 0 { print substr($0, 1, 240); after--; shown++ }
      shown >= 30 { exit }
    ' Testing/Temporary/LastTest.log
  done
fi
exit "$status"
