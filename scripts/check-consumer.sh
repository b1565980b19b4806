#!/usr/bin/env bash
# Installs a configured build (default build/test) into a temporary prefix, then builds and runs the host in
# tests/consumer against that prefix alone, compiling each installed header on its own and the README's C++
# snippets (with only the includes they show) on the way; installs that host and runs it from where it was
# installed. Then takes the library as a subproject of the same host
# and checks that the host's install of the bundle (the README's snippet) lays out the whole bundle, with no
# copy of it left in the host's own folders. Last, that the README lists under "What it does not do" only what
# the library does not do.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${TARVIK_BUILD_DIR:-build/test}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bundle=bin/Frameworks/TarvikSDK.framework/TarvikSDK.bundle
missing_bundle_line='Tarvik: resource bundle'

# Runs a host app; fails when it fails or says that its bundle is missing.
run_host() {
  "$1" 2>"$work/stderr" || { cat "$work/stderr"; return 1; }
  cat "$work/stderr" >&2
  if grep -q "$missing_bundle_line" "$work/stderr"; then
    echo "$1 started without its resource bundle" >&2
    return 1
  fi
}

# Every file of the library's bundle is in the folder given.
check_bundle() {
  for resource in resources/*; do
    cmp -s "$resource" "$1/$(basename "$resource")" || { echo "$1 lacks $(basename "$resource")" >&2; return 1; }
  done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S tests/consumer -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
check_bundle "$work/build/Frameworks/TarvikSDK.framework/TarvikSDK.bundle"
run_host "$work/build/consumer"
cmake --install "$work/build" --prefix "$work/app" >/dev/null
check_bundle "$work/app/$bundle"
run_host "$work/app/bin/consumer"
echo "consumer: built and ran against the installed package only, and ran installed"

# As a subproject: only the bundle's own target is built (the library's sources are compiled by the builds
# above), then the host's install of the bundle, the README's install(DIRECTORY ${TARVIK_BUNDLE_DIR} ...).
cmake -S tests/consumer -B "$work/sub" -DTARVIK_SUBPROJECT="$PWD" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$work/sub" --target tarvik_resources >/dev/null
cmake --install "$work/sub" --prefix "$work/subapp" --component Unspecified >/dev/null
check_bundle "$work/subapp/$bundle"
if [ -e "$work/sub/bin" ] || [ -n "$(find "$work/subapp" -path "$work/subapp/$bundle" -prune -o -type f -print)" ]; then
  echo "the subproject laid out or installed more than the host asked for:" >&2
  find "$work/sub/bin" "$work/subapp" -type f 2>/dev/null >&2
  exit 1
fi
echo "consumer: as a subproject, the host installs the whole bundle and nothing more"

# The README's "What it does not do" says only what the library does not do: each entry's first clause is
# a negation ("It draws no pixels", "It does not …"); what the library does belongs with the embedding.
awk '/^## What it does not do/ { inside = 1; next } /^## / { inside = 0 }
  inside && /^- / { if (entry != "") print entry; entry = substr($0, 3); next }
  inside && /^  / && entry != "" { entry = entry " " substr($0, 3) }
  END { if (entry != "") print entry }' README.md >"$work/does-not"
[ -s "$work/does-not" ] || { echo "README.md has no list under \"What it does not do\"" >&2; exit 1; }
while IFS= read -r entry; do
  clause=${entry%%[;:.]*}
  if ! grep -Eqw 'no|not|never|nothing|none' <<<"$clause"; then
    echo "README.md, \"What it does not do\" holds what the library does: $entry" >&2
    exit 1
  fi
done <"$work/does-not"
echo "consumer: the README's list of what the library does not do says only that"
