#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the job manager.
# Without a display (no $DISPLAY or $WAYLAND_DISPLAY) it runs under Xvfb.
# Extra arguments go to the job manager (default: "--start").
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
build="${TALVEX_BUILD_DIR:-$top/build}"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--start)
exe="$build/job-manager/TalvexJobManager"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" "$exe" "${args[@]}"
fi
exec "$exe" "${args[@]}"
