// Any search answer (query id header and body from the input) read as the review screen's articles, then
// shown on the review screen as the flow shows it: its rows laid out, the first solution's page loaded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "network/ResponseClassifier.h"
#include "network/SearchResponse.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/review/ReviewViewController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik;
  if (size < 1) return 0;
  network::HttpResponse response;
  response.statusCode = 200;
  if ((data[0] & 0x01) != 0) response.headers.emplace_back("x-query-id", "q-1");
  response.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto answer = network::handleResponse(response);
  if (answer.isFailure()) return 0;
  auto faqs = network::parseFAQDetails(answer.value());
  if (faqs.isFailure()) return 0;

  views::registerLibraryResources();
  auto screen = std::dynamic_pointer_cast<views::ReviewViewController>(
      platform::Storyboard("main").instantiateViewController(className<views::ReviewViewController>()));
  if (!screen) __builtin_trap();
  screen->faqs = std::move(faqs.value());
  const auto host = std::make_shared<platform::ViewController>();
  (void)host->view();
  host->present(screen, false);
  platform::MainQueue::main().runUntilIdle();
  screen->faqsTableView->layoutIfNeeded();
  host->dismiss(false);
  platform::MainQueue::main().runUntilIdle();
  return 0;
}
