#!/usr/bin/env bash
# Installs everything the library, its tests, benchmarks and example need (Debian 12, as root or via sudo);
# with --fuzz, also clang and its sanitizer and fuzzer runtimes for scripts/fuzz.sh.
# Safe to run again: apt skips what is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libcurl4-openssl-dev nlohmann-json3-dev libicu-dev uuid-dev
  libcpp-httplib-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  chromium  # the solution page is checked in a real browser, headless
  iproute2  # ip, which brings loopback up in the tests' network namespace (scripts/loopback-only.sh)
)
if [ "${1:-}" = --fuzz ]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
