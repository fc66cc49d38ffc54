#!/usr/bin/env bash
# Configures (once) and builds the whole suite into ./build with Ninja.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_BUILD_DIR:-$top/build}"
export CCACHE_BASEDIR="$top"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Precompiled headers are cached too.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TALVEX_BUILD_TYPE:-Release}" "$@"
fi
cmake --build "$build" --parallel "${TALVEX_BUILD_JOBS:-$(nproc)}"
