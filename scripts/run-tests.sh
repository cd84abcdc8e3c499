#!/usr/bin/env bash
# Installs what is missing, checks the house rules, builds everything and runs every test:
#  1. formatting (clang-format) and the layer rules of docs/architecture.md;
#  2. the full build with the windows, warnings as errors, and every test (engine, windows,
#     command line);
#  3. the whole program in a real window under its own X server (tests/e2e);
#  4. the escape-time kernel tests against the portable (plain C++) lanes;
#  5. everything again under clang with AddressSanitizer and UndefinedBehaviorSanitizer: the
#     engine tests, the window tests, the command-line script and the file-reader fuzzers;
#  6. the threaded escape-time tests under ThreadSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== formatting and layers"
"$root/scripts/check-format.sh"
"$root/scripts/check-layers.sh"

echo "== build and test"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DVORLANE_WERROR=ON \
  "${launcher[@]}"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== the whole program in a window (screenshots in build/e2e-artifacts)"
"$root/tests/e2e/run_e2e.sh" "$root/build"

echo "== portable lanes"
cmake -S "$root" -B "$root/build-portable" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DVORLANE_PORTABLE_LANES=ON -DVORLANE_BUILD_UI=OFF -DVORLANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-portable" --target vorlane_engine_tests
"$root/build-portable/tests/vorlane_engine_tests" --gtest_brief=1 --gtest_filter=\
'MandelbrotKernel.*:MandelbrotLanes.*:JuliaKernel.*:DragonKernel.*:PhoenixKernel.*:*GoldenPicture*:ThreadedRun.*'

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DVORLANE_SANITIZE=ON -DVORLANE_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$root/tests/sanitizers/lsan.supp" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" -E install_end_to_end

echo "== ThreadSanitizer"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DVORLANE_TSAN=ON -DVORLANE_BUILD_UI=OFF -DVORLANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-tsan" --target vorlane_engine_tests
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/tests/vorlane_engine_tests" \
  --gtest_brief=1 --gtest_filter='ThreadedRun.*:*GoldenPicture*'
