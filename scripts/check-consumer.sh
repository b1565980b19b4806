#!/usr/bin/env bash
# Installs a configured build (default build/test) into a temporary prefix, then builds and runs the host in
# tests/consumer against that prefix alone, compiling each installed header on its own on the way.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${TARVIK_BUILD_DIR:-build/test}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S tests/consumer -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
test -f "$work/build/Frameworks/TarvikSDK.framework/TarvikSDK.bundle/icn_close.png"
"$work/build/consumer"
echo "consumer: built and ran against the installed package only"
