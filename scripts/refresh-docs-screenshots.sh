#!/usr/bin/env bash
# Runs the operator road test's first part (the real programs under Xvfb, a
# private CUPS scheduler; the operator's road is in that part) and copies
# three of its screenshots into docs/ for the README.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_BUILD_DIR:-$top/build}"
bash "$top/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
  ctest -R '^test_operator_road$' --output-on-failure --timeout 900)
shots="$build/test-artifacts/road"
copy() {
  local found
  found="$(ls -t "$shots"/$1 2>/dev/null | head -n 1)"
  [ -n "$found" ] || { echo "no screenshot $1 in $shots" >&2; exit 1; }
  cp "$found" "$top/docs/$2"
  echo "docs/$2 <- ${found#$build/}"
}
copy 'jm-machine-added.png' job-manager.png
copy 'jm-job-edit.png' job-edit-dialog.png
copy '[0-9][0-9]-groff-stored.png' dashboard.png
