// The address check on long input: a run of dots after the "@" is where a backtracking matcher goes
// quadratic or worse. The fitted complexity should read O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "sdk/StringExtensions.h"

namespace {

void BM_LongAddressWithADotRun(benchmark::State& state) {
  const auto half = static_cast<std::size_t>(state.range(0));
  const std::string address = std::string(half, 'a') + "@" + std::string(half, '.');
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvik::isValidEmail(address));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * address.size()));
}
BENCHMARK(BM_LongAddressWithADotRun)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
