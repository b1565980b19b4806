#!/usr/bin/env bash
# Runs a command with nothing beyond loopback to reach, so that whatever reaches further fails on every
# machine, not only on those whose network happens to refuse it: in a network namespace of its own with only
# loopback up, where the machine allows one (root, unshare, ip from iproute2); elsewhere with the machine's
# own network, saying so. The command's exit status is the script's.
#   scripts/loopback-only.sh ctest --test-dir build/test
set -euo pipefail
if unshare -n ip link set lo up 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
echo "loopback-only: no network namespace here (it takes root, unshare and ip)," \
  "so with the machine's network: $*" >&2
exec "$@"
