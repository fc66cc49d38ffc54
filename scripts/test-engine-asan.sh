#!/usr/bin/env bash
# The print engine's C-interface and unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of their own (kept small:
# only the engine's libraries and tests are built). Leak checking is off for
# the tests that load and unload the shared libraries, whose module-level
# allocations the leak checker cannot attribute after the unload.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALVEX_ASAN_BUILD_DIR:-$top/build-asan}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVEX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
tests=(test_common_capi test_print_engine_capi test_print_engine_pictures test_libcpp_common test_jsonschemavalidator test_generation
  test_print_file_sender test_language test_pcl_raster test_family_commands test_dither test_engraveimage
  test_raster_rows test_raster_render test_svg_prep test_intake fuzz_svgparser
  test_settings_generator_grid test_settings_engine_capi test_test_grid_print test_drawing_placement
  test_k5_print_file fuzz_print_engine_capi fuzz_settings_engine_capi)
cmake --build "$build" --parallel "${TALVEX_JOBS:-$(nproc)}" --target "${tests[@]}"
cd "$build"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pattern="$(IFS='|'; echo "^(${tests[*]})$")"
unloaded='^(test_common_capi|test_print_engine_capi|test_print_engine_pictures|test_settings_engine_capi|test_test_grid_print|test_drawing_placement|test_k5_print_file)$'
ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -R "$unloaded"
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --parallel "$(nproc)" -R "$pattern" -E "$unloaded"
