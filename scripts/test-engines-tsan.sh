#!/usr/bin/env bash
# The engines' tests (those under tests/members: the print engine, the
# settings engine and their common code, none of them with Qt) under
# ThreadSanitizer, in a build folder of their own. Only the engines, their
# shared libraries and these tests are built; no benchmarks. The tests that
# matter most here are those that run several print jobs at once through the
# print engine's C interface (test_print_engine_concurrency), each job on the
# render pool's worker threads too.
#
# Any report makes the test that gave it fail (the sanitizer's exit status
# 66). The render pool's library (oneTBB) and the 2D rasteriser's library
# (cairo) come from the distribution without the sanitizer's instrumentation;
# scripts/tsan-suppressions.txt says which of their reports are left out and
# why, and the engine marks its own hand-overs to the pool for the sanitizer
# (PoolHandoff). The history is the longest the sanitizer keeps (7): with less
# it often cannot restore the stack of the pool's side of a report, and the
# suppressions cannot tell the pool's bookkeeping from our code.
#
# Compiled with -O1 and line tables only (-g1), as the other sanitizer builds.
# Time limits are four times the normal ones.
#
#   scripts/test-engines-tsan.sh [ctest arguments, e.g. -R test_print_engine]
#
# TALVEX_TSAN_BUILD_DIR chooses the build folder (default build-tsan),
# TALVEX_JOBS the parallel compile and test jobs (default: the core count).
# To keep some cores free, run it under taskset (e.g. taskset -c 2-14).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_TSAN_BUILD_DIR:-$top/build-tsan}"
jobs="${TALVEX_JOBS:-$(nproc)}"
. "$top/scripts/sanitized-build.sh"
configure_sanitized "$build" "-fsanitize=thread -fno-omit-frame-pointer"
# The test programs of tests/members, by their names in the CMake files.
mapfile -t tests < <(grep -rhoE 'talvex_test\([a-z0-9_]+' "$top/tests/members" --include=CMakeLists.txt |
  cut -d'(' -f2 | sort -u)
cmake --build "$build" --parallel "$jobs" --target talvex_common talvex_print_api talvex_print_engine "${tests[@]}"
cd "$build"
export TSAN_OPTIONS="halt_on_error=0:second_deadlock_stack=1:history_size=7:suppressions=$top/scripts/tsan-suppressions.txt"
# A program split into shards runs as <name>_<n>.
pattern="$(IFS='|'; echo "^(${tests[*]})(_[0-9]+)?$")"
ctest --output-on-failure --parallel "$jobs" -R "$pattern" "$@"
