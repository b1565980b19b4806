// Reading a ticket-form configuration whose dropdown field has many options over four levels, beside the
// time nlohmann-json alone takes to parse the same bytes: the reader on a parsed document, and the whole
// path of the service client from the answer's bytes.
//
// The reader holds a large field's options in a few contiguous blocks of megabytes. Between iterations glibc
// hands such blocks back to the kernel and the next iteration faults them in again, which a virtual machine
// can make cost more than the reading itself; the parse alone reuses its small blocks. To see the reader's
// own work, run it again with the heap kept:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=1073741824
//   build/bench/bin/bench_form_config (one command line)
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "form/TicketFormConfiguration.h"
#include "network/AnswerJson.h"
#include "network/TicketConfigResponse.h"
#include "support/LargeConfigurations.h"

namespace {

std::string configurationText(int options) {
  return tarvik::support::optionTreeConfiguration(options);
}

void perOption(benchmark::State& state) {
  state.counters["per_option"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ParseOnly(benchmark::State& state) {
  const auto text = configurationText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document);
  }
  perOption(state);
}

void BM_ReadConfiguration(benchmark::State& state) {
  const auto text = configurationText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto configuration = tarvik::form::TicketFormConfiguration::fromJson(nlohmann::json::parse(text));
    benchmark::DoNotOptimize(configuration);
  }
  perOption(state);
}

// The parse the service client makes: nesting bounded, nothing thrown.
void BM_BoundedParse(benchmark::State& state) {
  const auto text = configurationText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto document = tarvik::network::readAnswerJson<nlohmann::json>(text);
    benchmark::DoNotOptimize(document);
  }
  perOption(state);
}

// Bytes in, forms out, as the service client takes an answer on the transport's worker: classified, parsed
// once with bounded nesting, read into forms. Only the move of the result to the main queue is left out.
void BM_ServiceClientPath(benchmark::State& state) {
  tarvik::network::HttpResponse response;
  response.statusCode = 200;
  response.body = configurationText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto configuration = tarvik::network::readTicketConfig(response);
    if (configuration.isFailure()) state.SkipWithError("the configuration did not read");
    benchmark::DoNotOptimize(configuration);
  }
  perOption(state);
}

BENCHMARK(BM_ParseOnly)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoundedParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadConfiguration)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServiceClientPath)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
