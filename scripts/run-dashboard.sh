#!/usr/bin/env bash
# Installs what is missing, builds and installs the suite (programs, CUPS
# backend and the print queue "TalvexLaser") and starts the dashboard, which
# starts the job manager. Without a display (no $DISPLAY or $WAYLAND_DISPLAY)
# it runs under Xvfb. Extra arguments go to the dashboard (default: "--jm",
# open the job manager).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Inside Xvfb: runs the dashboard and keeps the display while a dashboard
# runs on it. xvfb-run ends the display with the process it started, but a
# restart of the dashboard (after a change of unit or language) ends that
# process and goes on in a new one, which needs the display still.
if [ "${1:-}" = "--keep-display" ]; then
  shift
  code=0
  "$@" || code=$?
  on_display() {
    local p
    for p in $(pgrep -u "$(id -u)" -x TalvexDashboard); do
      tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && return 0
    done
    return 1
  }
  while on_display; do sleep 2; done
  exit "$code"
fi

bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
bash "$top/scripts/install-suite.sh"
prefix="${TALVEX_PREFIX:-/usr/local}"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--jm)
exe="$prefix/bin/TalvexDashboard"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
    bash "$top/scripts/run-dashboard.sh" --keep-display "$exe" "${args[@]}"
fi
exec "$exe" "${args[@]}"
