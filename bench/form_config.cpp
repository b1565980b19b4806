// Reading a ticket-form configuration whose dropdown field has many options over four levels, beside the
// time nlohmann-json alone takes to parse the same bytes: the reader on a parsed document, and the whole
// path of the service client from the answer's bytes.
//
// Targets: the read at most twice the parse at 10,000 options, and at most 11 times its own cost at 1,000.
// Measure with the allocator as a host has it (no GLIBC_TUNABLES). A large field's options are one block,
// shared by the form's two lists of fields: glibc hands the heap's top back to the kernel when what is freed
// there outgrows twice the largest block, and the next read would fault it all in again.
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
