#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on) and
# runs them side by side, each for the given seconds (default 30), from seeds made of tests/fixtures.
#   scripts/fuzz.sh            a short run of each, as CI does
#   scripts/fuzz.sh 3600       an hour of each, by hand
# The corpora grow in build/fuzz/corpus and are reused by the next run; a crash leaves its input in
# build/fuzz/artifacts and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
bash scripts/install-deps.sh --fuzz  # with clang; apt skips what is already there

build=${TARVIK_FUZZ_BUILD_DIR:-build/fuzz}
targets=(ticket_config_answer answer_classifier dropdown_tree email_and_percent multipart_body
  review_answer host_context header_values)
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DTARVIK_SANITIZE=ON -DTARVIK_BUILD_FUZZ=ON \
  -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_EXAMPLES=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -O1 -gline-tables-only" >/dev/null
log="$build/build.log"
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >"$log" 2>&1 || { cat "$log"; exit 1; }

# Seeds: the fixtures for the readers of JSON, their option titles and addresses for the text readers.
seeds="$build/seeds"
rm -rf "$seeds"
for target in "${targets[@]}"; do mkdir -p "$seeds/$target" "$build/corpus/$target"; done
for json in ticket_config_answer answer_classifier multipart_body; do cp tests/fixtures/*.json "$seeds/$json/"; done
for fixture in tests/fixtures/*.json; do
  name=$(basename "$fixture" .json)
  { printf '\001'; grep -ho '"title": *"[^"]*"' "$fixture" | sed 's/"title": *"\(.*\)"/\1/'; } \
    >"$seeds/dropdown_tree/$name" || true
done
# The review screen reads search answers; a host's context and its API key come as text.
printf '\001' | cat - tests/fixtures/service-search-hits.json >"$seeds/review_answer/search-hits"
printf 'tags\037app\037device\037model\377\037k\303\037{"a":1}' >"$seeds/host_context/context"
printf 'sk-live-1234abcd' >"$seeds/header_values/key"
printf 'key\r\nX-Injected: yes' >"$seeds/header_values/line-break"
printf '\000Devices >Laptop\nDevices > Laptop > Screen\nx\tPrinters\n' >"$seeds/dropdown_tree/paths"
grep -rhoE '[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+' tests/ | sort -u | head -50 |
  while read -r address; do printf '%s' "$address" >"$seeds/email_and_percent/$(printf '%s' "$address" | md5sum | cut -c1-12)"; done
printf 'a&b=c+d e/f\xc3\xa9\xff' >"$seeds/email_and_percent/reserved"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$seeds/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: $(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$build/${targets[$i]}.log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed=1
    echo "fuzz_${targets[$i]} FAILED:"
    tail -n 40 "$build/${targets[$i]}.log"
  fi
done
exit $failed
