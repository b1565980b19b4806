#!/usr/bin/env bash
# Builds the library with AddressSanitizer and UndefinedBehaviorSanitizer, and everything (tests, example,
# benchmarks) in Release, warnings as errors in both; then runs every test of the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${TARVIK_BUILD_DIR:-build/test}
release=${TARVIK_RELEASE_BUILD_DIR:-build/release}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTARVIK_SANITIZE=ON -DTARVIK_BUILD_EXAMPLES=ON \
  -DTARVIK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_EXAMPLES=ON -DTARVIK_BUILD_BENCH=ON \
  -DTARVIK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "$jobs"
cmake --build "$release" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/check-consumer.sh "$build"  # a host built against an install of this build; before CTest's summary
bash scripts/fuzz.sh "${TARVIK_FUZZ_SECONDS:-20}"  # every fuzz target side by side; longer by hand: scripts/fuzz.sh 3600
ctest --test-dir "$build" --output-on-failure -j "$jobs"
