#!/usr/bin/env bash
# Builds the library with AddressSanitizer and UndefinedBehaviorSanitizer (with its tests and example), and
# what ships or runs on its own (the library, the example, the benchmarks) in Release, warnings as errors in
# both; checks a host against an install while it builds and briefly runs the fuzz targets, then runs every
# test of the sanitizer build with CTest, in a few processes (the test binary's shards and its slowest tests,
# see cmake/TarvikTestShards.cmake).
# What runs after the builds has only loopback to reach: where the machine allows it, a network namespace with
# only loopback up (scripts/loopback-only.sh), so that a test reaching further fails on every machine, not
# only on one without a network. The dependencies are installed first, with the network.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fuzz
build=${TARVIK_BUILD_DIR:-build/test}
release=${TARVIK_RELEASE_BUILD_DIR:-build/release}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTARVIK_SANITIZE=ON -DTARVIK_BUILD_EXAMPLES=ON \
  -DTARVIK_WARNINGS_AS_ERRORS=ON >/dev/null
# The tests are compiled with warnings as errors by the sanitizer build, which runs them; the Release build
# leaves them out rather than spend CI's time compiling them again for no run.
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_EXAMPLES=ON \
  -DTARVIK_BUILD_BENCH=ON -DTARVIK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "$jobs"
cmake --build "$release" -j "$jobs"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
only_loopback=(bash scripts/loopback-only.sh)
# Whatever fails inside the guard must fail here, or every check run through it would pass.
if "${only_loopback[@]}" false 2>/dev/null; then
  echo "scripts/loopback-only.sh passed a failing command as a success" >&2
  exit 1
fi
# Every fuzz target side by side (longer by hand: scripts/fuzz.sh 3600), and a host built against an
# install of this build, at once; both before CTest's summary.
"${only_loopback[@]}" bash scripts/fuzz.sh "${TARVIK_FUZZ_SECONDS:-20}" >"$logs/fuzz" 2>&1 &
fuzzing=$!
consumer=0
"${only_loopback[@]}" bash scripts/check-consumer.sh "$build" || consumer=$?
fuzzed=0
wait "$fuzzing" || fuzzed=$?
cat "$logs/fuzz"
[ "$consumer" -eq 0 ] || exit "$consumer"
[ "$fuzzed" -eq 0 ] || exit "$fuzzed"
"${only_loopback[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs"
