#!/usr/bin/env bash
# Installs the dependencies, builds the example host app and runs it against its embedded loopback service.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${TARVIK_BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVIK_BUILD_TESTS=OFF >/dev/null
log="$build/build.log"
cmake --build "$build" -j "$(nproc)" --target tarvik_example >"$log" 2>&1 || { cat "$log"; exit 1; }
"$build/bin/tarvik_example" "$@"
