#!/usr/bin/env bash
# Installs what is missing, builds and installs the suite (programs, CUPS
# backend and the print queue "TalvexLaser") and starts the dashboard, which
# starts the job manager. Without a display (no $DISPLAY or $WAYLAND_DISPLAY)
# it runs under Xvfb on a free display, which it names with the commands to
# look at it, the dashboard and the job manager side by side. Extra
# arguments go to the dashboard (default: "--jm", open the job manager).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Inside Xvfb: says how to reach the display, starts a window manager that
# sets the two windows side by side, runs the dashboard and keeps the
# display while a dashboard of this run goes on. xvfb-run ends the display
# with the process it started, but a restart of the dashboard (after a
# change of unit or language) ends that process and goes on in a new one,
# which needs the display still. The programs of this run carry a mark in
# their environment; dashboards of other runs or users are not waited for.
if [ "${1:-}" = "--keep-display" ]; then
  shift
  export TALVEX_RUN_MARK="run-$$-$RANDOM$RANDOM"
  echo "The suite runs on the virtual display $DISPLAY (no screen here). To look at it:"
  echo "  a picture: DISPLAY=$DISPLAY XAUTHORITY=${XAUTHORITY:-} xwd -root -silent | xwdtopnm -quiet | pnmtopng > talvex.png"
  echo "  live:      x11vnc -display $DISPLAY -auth ${XAUTHORITY:-} -localhost -nopw -forever"
  echo "             then a VNC viewer to localhost:5900 (over ssh: ssh -L 5900:localhost:5900 this-host)"
  if command -v openbox > /dev/null; then
    openbox --config-file "$top/scripts/run-display-openbox.xml" > /dev/null 2>&1 &
    # The windows are placed only when the window manager is up first.
    for _ in $(seq 1 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
      sleep 0.2
    done
  fi
  code=0
  "$@" || code=$?
  ours() {
    local p
    for p in $(pgrep -u "$(id -u)" -x TalvexDashboard); do
      # A dashboard may end while it is looked at.
      { tr '\0' '\n' < "/proc/$p/environ"; } 2> /dev/null | grep -qxF "TALVEX_RUN_MARK=$TALVEX_RUN_MARK" && return 0
    done
    return 1
  }
  while ours; do sleep 2; done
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
