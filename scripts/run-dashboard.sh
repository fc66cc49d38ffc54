#!/usr/bin/env bash
# Installs what is missing, builds and installs the suite (programs, CUPS
# backend and the print queue "TalvexLaser") and starts the dashboard, which
# starts the job manager. Without a display (no $DISPLAY or $WAYLAND_DISPLAY)
# it runs under Xvfb. Extra arguments go to the dashboard (default: "--jm",
# open the job manager).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
bash "$top/scripts/install-suite.sh"
prefix="${TALVEX_PREFIX:-/usr/local}"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--jm)
exe="$prefix/bin/TalvexDashboard"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" "$exe" "${args[@]}"
fi
exec "$exe" "${args[@]}"
