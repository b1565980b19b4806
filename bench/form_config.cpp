// Reading a ticket-form configuration whose dropdown field has many options over four levels, beside the
// time nlohmann-json alone takes to parse the same bytes.
//
// The reader holds a large field's options in a few contiguous blocks of megabytes. Between iterations glibc
// hands such blocks back to the kernel and the next iteration faults them in again, which a virtual machine
// can make cost more than the reading itself; the parse alone reuses its small blocks. To see the reader's
// own work, run it again with the heap kept:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=1073741824
//   build/bench/bin/bench_form_config (one command line)
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "form/TicketFormConfiguration.h"

namespace {

// One form with a required dropdown field of `options` leaves "Category a :: Group b :: Topic c :: Item i",
// whose three upper levels no option names, and a rule for every hundredth option.
std::string configurationText(int options) {
  const int fanOut = static_cast<int>(std::ceil(std::pow(options, 0.25)));
  auto oneOf = nlohmann::json::array();
  auto rules = nlohmann::json::array();
  for (int option = 0; option < options; ++option) {
    const int topic = option / fanOut;
    const int group = topic / fanOut;
    const int category = group / fanOut;
    const std::string value = "item-" + std::to_string(option);
    oneOf.push_back({{"const", value},
                     {"title", "Category " + std::to_string(category) + " :: Group " +
                                   std::to_string(group % fanOut) + " :: Topic " +
                                   std::to_string(topic % fanOut) + " :: Item " + std::to_string(option)}});
    if (option % 100 == 0) {
      rules.push_back(
          {{"field", "device"}, {"value", value}, {"select", {"serial", "details"}}, {"formId", 1}});
    }
  }
  const nlohmann::json configuration{
      {"instructions", "Tell us what went wrong."},
      {"conditionalFieldRules", rules},
      {"forms",
       {{{"id", "1"},
         {"title", "Hardware"},
         {"is_default", true},
         {"ui:order", {"subject", "device", "serial", "details"}},
         {"required", {"subject", "device"}},
         {"properties",
          {{"subject", {{"title", "Subject"}}},
           {"device", {{"title", "Device"}, {"oneOf", oneOf}}},
           {"serial", {{"title", "Serial number"}}},
           {"details", {{"title", "Details"}, {"ui:widget", "textarea"}}}}}}}}};
  return configuration.dump();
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

BENCHMARK(BM_ParseOnly)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadConfiguration)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
