#!/usr/bin/env bash
# Installs the built suite so that any program can print into it:
#   - the programs into <prefix>/lib/talvex-laser with links in <prefix>/bin
#     (prefix: $TALVEX_PREFIX, default /usr/local) and the CUPS backend
#     "talvex" into the scheduler's backend folder (/usr/lib/cups/backend,
#     mode 0700), by `cmake --install`;
#   - starts the CUPS scheduler where it is not running;
#   - adds the print queue "TalvexLaser" (device talvex:/, the suite's
#     PostScript driver of large pages), or mends its device when it points
#     elsewhere.
# Idempotent; run as root (or through sudo) after scripts/build.sh.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_BUILD_DIR:-$top/build}"
prefix="${TALVEX_PREFIX:-/usr/local}"
queue="TalvexLaser"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

$SUDO cmake --install "$build" --prefix "$prefix"

scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! scheduler_running; then
  echo "install-suite: starting the CUPS scheduler"
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
    $SUDO systemctl enable --now cups.service
  else
    # Without systemd (a container): cupsd puts itself in the background.
    $SUDO /usr/sbin/cupsd
  fi
  for _ in $(seq 1 60); do
    scheduler_running && break
    sleep 0.5
  done
  scheduler_running || { echo "install-suite: the CUPS scheduler did not start" >&2; exit 1; }
fi

# The queue's driver: a PostScript printer whose pages may be as large as a
# drawing for a laser is (the standard PostScript driver's are at most
# Tabloid: a job that asked for A0 was fitted to Letter).
ppd="$prefix/share/talvex-laser/talvex-laser.ppd"
if LC_ALL=C lpstat -v "$queue" 2>/dev/null | grep -q ": talvex:/$"; then
  echo "install-suite: print queue $queue is there"
  $SUDO lpadmin -p "$queue" -P "$ppd"
else
  echo "install-suite: adding the print queue $queue"
  $SUDO lpadmin -p "$queue" -E -v talvex:/ -P "$ppd" -D "Talvex Laser" \
    -o printer-error-policy=retry-job
fi
# PDF printed through the queue is made PostScript by poppler's pdftops:
# Ghostscript's PostScript writer, the filters' default, draws every page
# that holds a transparency group (each PDF that cairo writes, as GTK
# programs and rsvg-convert print) as one picture of 300 dpi, and its lines
# would reach the suite as a picture to engrave.
$SUDO lpadmin -p "$queue" -o pdftops-renderer-default=pdftops
echo "install-suite: print into the suite with: lp -d $queue file.ps"
