// The memory that reading a ticket-form configuration takes at its peak, and what the forms keep, counted
// at operator new and delete (which still hand every block to the default allocator). The configuration:
// 20 required dropdown fields of 100 options each, every option revealing the same 20 fields (about 88 KB).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "network/TicketConfigResponse.h"
#include "support/LargeConfigurations.h"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* allocate(std::size_t size) {
  // One word in front of the block remembers its size.
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (block == nullptr) throw std::bad_alloc();
  *block = size;
  const auto now = live.fetch_add(size) + size;
  auto seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void release(void* pointer) {
  if (pointer == nullptr) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
  live.fetch_sub(*block);
  std::free(block);
}

void BM_ReadRevealingConfiguration(benchmark::State& state) {
  tarvik::network::HttpResponse response;
  response.statusCode = 200;
  response.body = tarvik::support::revealingConfiguration(20, 100, 20);
  std::size_t peakBytes = 0;
  std::size_t keptBytes = 0;
  for (auto _ : state) {
    const auto before = live.load();
    peak.store(before);
    {
      auto configuration = tarvik::network::readTicketConfig(response);
      if (configuration.isFailure()) state.SkipWithError("the configuration did not read");
      keptBytes = live.load() - before;
      benchmark::DoNotOptimize(configuration);
    }
    peakBytes = peak.load() - before;
  }
  state.counters["answer_bytes"] = static_cast<double>(response.body.size());
  state.counters["peak_bytes"] = static_cast<double>(peakBytes);
  state.counters["kept_bytes"] = static_cast<double>(keptBytes);
}

BENCHMARK(BM_ReadRevealingConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* pointer) noexcept {
  release(pointer);
}
void operator delete[](void* pointer) noexcept {
  release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  release(pointer);
}

BENCHMARK_MAIN();
