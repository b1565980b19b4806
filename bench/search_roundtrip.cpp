// 1,000 solution searches through the service client against the loopback service, next to 1,000 bare
// libcurl POSTs of the same body to the same server: what the client adds to a round trip (request
// building, the worker hop, answer decoding, the article reader and the main-queue deliveries).
// Target: client time at most 1.2 times the bare time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "network/NetworkReachabilityStatus.h"
#include "network/TarvikClientService.h"
#include "support/LoopbackService.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/MainQueue.h"

namespace {

using namespace tarvik;

constexpr int kSearches = 1000;
const std::string kQuestion = "How do I reset my password?";

support::LoopbackService& service() {
  static support::LoopbackService instance(/*reuseConnections=*/true);
  return instance;
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

// Bare libcurl: one easy handle (its connection reused), the client's headers and body, the answer dropped.
class BarePost {
 public:
  BarePost() {
    for (const char* header : {"Accept-Type: application/json", "Content-Type: application/json",
                               "X-Api-Key: bench-key", "x-session-id: SESSION-1", "Expect:"}) {
      headers_ = curl_slist_append(headers_, header);
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, discard);
  }
  ~BarePost() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(easy_);
  }
  bool send() { return curl_easy_perform(easy_) == CURLE_OK; }

 private:
  std::string url_ = service().baseURL() + "/v1/solutions/search";
  std::string body_ = nlohmann::ordered_json{
      {"org_id", 1001},
      {"query", kQuestion},
      {"metadata", {{"channnel", "ticket"}}},
      {"group_by_webpage",
       true}}.dump();
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
};

using Clock = std::chrono::steady_clock;

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Each iteration sends one bare POST and one client search, alternately, so that both see the same load
// on the machine; the counters hold the mean and the median of each and their ratios.
void BM_SearchRoundTrip(benchmark::State& state) {
  TarvikSettings::setServiceBaseURL(service().baseURL());
  network::NetworkReachabilityStatus::setCheck([] { return true; });
  network::TarvikClientService client("bench-key", 1001, "conn-1", std::string("SESSION-1"));
  BarePost bare;
  auto& queue = platform::MainQueue::main();
  std::vector<double> clientUs;
  std::vector<double> bareUs;
  clientUs.reserve(kSearches);
  bareUs.reserve(kSearches);
  std::size_t articles = 0;
  for (auto _ : state) {
    const auto bareStart = Clock::now();
    if (!bare.send()) state.SkipWithError("bare POST failed");
    const auto clientStart = Clock::now();
    bool done = false;
    client.getFAQs(kQuestion, [&](network::Result<std::vector<network::FAQ>> result) {
      if (result.isSuccess()) articles += result.value().size();
      done = true;
    });
    if (!queue.waitUntil([&] { return done; }, 10)) state.SkipWithError("no answer");
    const auto end = Clock::now();
    bareUs.push_back(std::chrono::duration<double, std::micro>(clientStart - bareStart).count());
    clientUs.push_back(std::chrono::duration<double, std::micro>(end - clientStart).count());
  }
  benchmark::DoNotOptimize(articles);
  const double clientMean = mean(clientUs);
  const double bareMean = mean(bareUs);
  state.counters["client_us"] = clientMean;
  state.counters["bare_us"] = bareMean;
  state.counters["ratio"] = clientMean / bareMean;
  // The medians shrug off the scheduling spikes of a busy machine.
  state.counters["client_median_us"] = median(clientUs);
  state.counters["bare_median_us"] = median(bareUs);
  state.counters["median_ratio"] = median(clientUs) / median(bareUs);
  network::NetworkReachabilityStatus::setCheck(nullptr);
  TarvikSettings::reset();
}

BENCHMARK(BM_SearchRoundTrip)->Iterations(kSearches)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
