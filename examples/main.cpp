// An example host app. It embeds the library as any host does, through its installed headers only, against a
// support service of its own on 127.0.0.1 (the same kind the tests use): it configures a persona and the form
// settings, starts the support flow from its home screen, shows what is on screen, and stops the flow.
#include <iostream>
#include <memory>

#include "support/LoopbackService.h"
#include "tarvik/Tarvik.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Reachability.h"

namespace {

using namespace tarvik;

// The host's answers to the flow's questions.
class HostDelegate : public TarvikSDKDelegate {
 public:
  std::optional<SupportOptions> getSupportOptions(const Context&) override {
    return SupportOptions{std::make_shared<EmailOption>(), std::make_shared<PhoneCallOption>("+1 555 0100")};
  }
};

// Runs the main queue until the predicate holds (the flow and the service's answers arrive on it).
bool runUntil(const std::function<bool()>& done) {
  return platform::MainQueue::main().waitUntil(done, 30);
}

void section(const std::string& title) {
  std::cout << "\n== " << title << "\n";
}

}  // namespace

int main() {
  support::LoopbackService service;
  TarvikSettings::setServiceBaseURL(service.baseURL());
  // The embedded service is on this machine: no internet connection is needed to reach it.
  platform::Reachability::setCheck([] { return true; });

  section("Configuration");
  auto customer = std::make_shared<Persona>(1001, "example-api-key", "example-connector", "Customer");
  auto settings = std::make_shared<FormSettings>();
  settings->initialContext = {{"email", "jane@example.com"}};
  TarvikParams params({customer}, settings);
  params.setEnvironment(true);
  params.setSupportEmail("support@example.com");
  auto sdk = std::make_shared<TarvikSDK>(params);
  auto delegate = std::make_shared<HostDelegate>();
  sdk->delegate = delegate;
  std::cout << "Service: " << TarvikSettings::serviceBaseURL() << "\n";

  section("Start");
  auto home = std::make_shared<platform::ViewController>();
  sdk->startTarvik(home, std::make_shared<TarvikAppearance>());
  if (!runUntil([&] { return home->presentedViewController() != nullptr; })) {
    std::cout << "The flow was not presented.\n";
    return 1;
  }
  std::cout << "On screen:\n" << platform::describe(*home);

  section("Stop");
  sdk->stopTarvik();
  if (!runUntil([&] { return home->presentedViewController() == nullptr; })) {
    std::cout << "The flow was not dismissed.\n";
    return 1;
  }
  std::cout << "Dismissed. The service saw " << service.requestCount() << " requests.\n";
  return 0;
}
