#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of its own (the programs, libraries and tests; no
# benchmarks). Any sanitizer report ends the test that made it, which then
# fails. Leak checking is off: the Qt, fontconfig and GL libraries keep
# allocations for the life of the process that the checker would report.
# Time limits are four times the normal ones. It compiles with -O1 (the usual
# level for the sanitizers): at -O2 the generated Thrift sources alone take
# tens of minutes each. Debug information is line tables only (-g1), which is
# what the reports' stack traces need: with full debug information the test
# programs alone take over 50 GB.
#
#   scripts/test-all-sanitizers.sh [ctest arguments, e.g. -R test_svg]
#
# TALVEX_SANITIZE_BUILD_DIR chooses the build folder (default build-sanitize),
# TALVEX_JOBS the parallel compile and test jobs (default: the core count).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_SANITIZE_BUILD_DIR:-$top/build-sanitize}"
jobs="${TALVEX_JOBS:-$(nproc)}"
. "$top/scripts/sanitized-build.sh"
configure_sanitized "$build" "-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake --build "$build" --parallel "$jobs"
cd "$build"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$top/scripts/ubsan-suppressions.txt
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:strict_string_checks=0
# The tests that run a program out of file descriptors: there the dynamic-type
# check proves a vtable readable through a pipe of its own, which cannot be
# made then, so every such check reads "invalid vptr" ("memory cannot be
# printed") wherever the program is. They run apart with that one check left
# out; AddressSanitizer and the other checks stay on.
short_of_descriptors='^(test_cameraserverlinks|test_gui_contentrendercache|test_dashboard_endingprints|test_dashboard_resources|test_gui_graphicsdisplay|test_jobmanager_resources|test_qmlmodels_library|test_frame_localsocket(_[0-9]+)?|test_jobmanager_mainwindow|test_machine_mdns|test_database_processes|test_qml_settingsgeneratordialog|test_troubleshooting_troubleshooter|test_database_config_descriptors|test_machinecontrol_mdnsmodel|test_jobmanager_parts|test_camera_system)$'
status=0
ctest --output-on-failure --parallel "$jobs" -E "$short_of_descriptors" "$@" || status=$?
grep -v '^vptr:' "$top/scripts/ubsan-suppressions.txt" > "$build/ubsan-short-of-descriptors.txt"
echo 'vptr:*' >> "$build/ubsan-short-of-descriptors.txt"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$build/ubsan-short-of-descriptors.txt \
    ctest --output-on-failure --parallel "$jobs" -R "$short_of_descriptors" "$@" || status=$?
exit "$status"
