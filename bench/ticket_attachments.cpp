// A ticket carrying attachments of just under 10 MiB in all: its body built (ticket body and the request
// text as sent) beside a bare base64 encode of the same bytes, and the whole ticket sent to the loopback
// service. Targets: the build's throughput at least half the encode's; the process's peak extra heap while
// sending at most 3 times the attachments' size.
//
// The build writes one buffer the size of the encoded attachments (the request text, made at its final size
// with the attachments copied straight into it). Whether glibc hands such blocks back to the kernel between
// iterations decides whether each iteration pays for faulting them in afresh, which can cost more than the
// work itself; to see the build's own work, run it again with the heap kept:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=1073741824
//   build/release/bin/bench_ticket_attachments (one command line)
//
// The loopback service runs in a child process, so that what it holds of the received ticket does not
// count as the client's memory. Heap use is counted by wrapping the global operator new around malloc.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "network/Base64.h"
#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTask.h"
#include "network/TarvikAPIService.h"
#include "network/TarvikClientService.h"
#include "network/TicketBody.h"
#include "support/LoopbackService.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/MainQueue.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void release(void* block) noexcept {
  if (!block) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  return counted(size);
}
void* operator new[](std::size_t size) {
  return counted(size);
}
void operator delete(void* block) noexcept {
  release(block);
}
void operator delete[](void* block) noexcept {
  release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  release(block);
}

namespace {

using namespace tarvik;

constexpr std::size_t kAttachmentBytes = 10 * 1024 * 1024 - 4096;
constexpr int kFiles = 4;

// The raw files, of pseudo-random bytes (what photos look like to an encoder).
const std::vector<std::string>& files() {
  static const std::vector<std::string> made = [] {
    std::vector<std::string> list;
    std::mt19937 random(7);
    for (int i = 0; i < kFiles; ++i) {
      std::string bytes(kAttachmentBytes / kFiles, '\0');
      for (auto& byte : bytes) byte = static_cast<char>(random());
      list.push_back(std::move(bytes));
    }
    return list;
  }();
  return made;
}

// The files as the ask screen holds them once picked: encoded.
const std::vector<form::Attachment>& attachments() {
  static const std::vector<form::Attachment> made = [] {
    std::vector<form::Attachment> list;
    for (std::size_t i = 0; i < files().size(); ++i) {
      list.push_back(form::Attachment::withSizeText("photo-" + std::to_string(i) + ".jpeg",
                                                    form::MediaType::image, network::base64Encode(files()[i]),
                                                    static_cast<std::int64_t>(files()[i].size())));
    }
    return list;
  }();
  return made;
}

form::Property subject() {
  form::Property field;
  field.name = "subject";
  field.propertyType = form::PropertyType::Subject;
  field.isSelected = true;
  field.value = "The screen flickers";
  return field;
}

void BM_Base64EncodeAlone(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& file : files()) benchmark::DoNotOptimize(network::base64Encode(file));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAttachmentBytes));
}
BENCHMARK(BM_Base64EncodeAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ticket body and the request the transport sends, from the attachments as held.
void BM_TicketBodyBuild(benchmark::State& state) {
  (void)attachments();
  const std::vector<form::Property> fields{subject()};
  for (auto _ : state) {
    auto body = std::make_shared<const std::string>(network::makeTicketBody(
        fields, {"subject"}, Context::object(), attachments(), std::nullopt, EnvironmentMode::Production));
    network::TarvikAPIService service(
        network::TarvikAPIService::CreateTicket{{{"X-Api-Key", "bench-key"}}, "conn-1", std::move(body)});
    const auto task = network::NetworkClient::request(std::move(service).resource());
    benchmark::DoNotOptimize(task->request()->body->size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAttachmentBytes));
}
BENCHMARK(BM_TicketBodyBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole ticket sent and answered; the peak of the heap above what was live before, against the raw
// attachments' size.
void BM_TicketSend(benchmark::State& state) {
  network::NetworkReachabilityStatus::setCheck([] { return true; });
  (void)attachments();
  const network::TarvikClientService client("bench-key", 1001, "conn-1", std::string("SESSION-1"));
  const std::vector<form::Property> fields{subject()};
  auto& queue = platform::MainQueue::main();
  double worstPeak = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    bool done = false;
    bool created = false;
    client.createTicket(fields, {"subject"}, Context::object(), attachments(), std::nullopt,
                        EnvironmentMode::Production, [&](const network::Result<std::string>& result) {
                          created = result.isSuccess();
                          done = true;
                        });
    if (!queue.waitUntil([&] { return done; }, 30) || !created) state.SkipWithError("no ticket");
    worstPeak = std::max(worstPeak, static_cast<double>(peakBytes.load() - before));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAttachmentBytes));
  state.counters["peak_extra_MiB"] = worstPeak / (1024.0 * 1024.0);
  state.counters["peak_extra_per_attachment_byte"] = worstPeak / static_cast<double>(kAttachmentBytes);
  network::NetworkReachabilityStatus::setCheck(nullptr);
}
BENCHMARK(BM_TicketSend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Runs the loopback service in a child until the parent goes away; returns its base URL.
std::string startServiceProcess() {
  int portPipe[2];
  int lifePipe[2];
  if (pipe(portPipe) != 0 || pipe(lifePipe) != 0) std::abort();
  if (fork() == 0) {
    close(portPipe[0]);
    close(lifePipe[1]);
    {
      support::LoopbackService service(/*reuseConnections=*/true);
      const int port = service.port();
      if (write(portPipe[1], &port, sizeof port) != sizeof port) std::_Exit(1);
      char ignored = 0;
      while (read(lifePipe[0], &ignored, 1) > 0) {
      }
    }
    std::_Exit(0);
  }
  close(portPipe[1]);
  close(lifePipe[0]);  // the write end stays open, unused, until this process ends
  int port = 0;
  if (read(portPipe[0], &port, sizeof port) != sizeof port) std::abort();
  return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread starts: the child must not inherit a running worker.
  TarvikSettings::setServiceBaseURL(startServiceProcess());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
