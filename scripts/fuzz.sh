#!/usr/bin/env bash
# Builds libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of their own, and runs each
# for a while on a copy of its seed corpus.
#   scripts/fuzz.sh [seconds per target] [target ...]
# Without targets it runs the engines' C-interface targets. Findings (crash,
# leak, timeout, out of memory) are left in the run folder and end the script
# with a failure, and so does a target whose own code or libraries of ours
# were compiled without the fuzzer coverage and the sanitizers.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${1:-300}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_print_engine_capi fuzz_settings_engine_capi)
declare -A corpus=(
  [fuzz_print_engine_capi]=tests/members/talvex-print-api/fuzzcorpus-capi
  [fuzz_settings_engine_capi]=tests/members/talvex-svg-tools/src/settings_generator/fuzzcorpus
  [fuzz_svgparser]=tests/members/talvex-print-api/src/svg_prep/fuzzcorpus
  [fuzz_settingsreaders]=tests/members/talvex-print-api/src/settings/fuzzcorpus
  [fuzz_calibration_text]=tests/job-manager/vision/sorvek-vision/calibration-corpus
  [fuzz_intake_printerdata]=tests/dashboard/fixtures/intake
  [fuzz_frame_socket]=tests/common/utilities/networking/fuzz-corpus
  [fuzz_frame_hexutilities]=tests/common/utilities/common/fuzz-corpus
  [fuzz_converter_documentend]=tests/dashboard/fixtures/intake
  [fuzz_converter_readers]=tests/dashboard/fixtures/converter-readers
  [fuzz_svg_parser]=tests/common/svg/fuzz-corpus
  [fuzz_machine_mdns]=tests/common/machine-control/mdns/corpus
  [fuzz_machine_rpc_replies]=tests/common/machine-control/rpc/reply-corpus
  [fuzz_camera_relay_requests]=tests/embedded-repo/camera_system/relay-corpus
  [fuzz_printing_joblexer]=tests/common/printing/fuzz-corpus
)
# A folder made before with other options (no fuzzers, another compiler)
# would give replay drivers or uninstrumented libraries: configure every time.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  echo "$build was configured with another compiler than clang; remove it or set TALVEX_FUZZ_BUILD_DIR" >&2
  exit 2
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVEX_BUILD_FUZZERS=ON -DTALVEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${TALVEX_JOBS:-$(nproc)}" --target "${targets[@]}"

# Every source a target compiles, its own and those of the libraries of ours
# it links, carries the coverage and both sanitizers.
for t in "${targets[@]}"; do
  bare="$(ninja -C "$build" -t commands "$t" | grep -E ' -c ' \
    | grep -v -e '-fsanitize=fuzzer-no-link,address,undefined' || true)"
  if [ -n "$bare" ]; then
    echo "$t: compiled without fuzzer coverage and sanitizers:" >&2
    grep -o ' -o [^ ]*' <<<"$bare" >&2
    exit 2
  fi
  echo "$t: $(ninja -C "$build" -t commands "$t" | grep -cE ' -c ') sources, all instrumented"
done

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  exe="$(find "$build" -type f -name "$t" -perm -u+x | head -n 1)"
  run="$build/fuzz-runs/$t"
  mkdir -p "$run/corpus"
  if [ -n "${corpus[$t]:-}" ]; then cp -n "$top/${corpus[$t]}"/* "$run/corpus/" 2>/dev/null || true; fi
  echo "== $t for $seconds s"
  (cd "$run" && "$exe" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -max_len=65536 \
    -print_final_stats=1 corpus 2>&1 | tail -n 40) || status=1
done
exit $status
