// An example host app: configures the library, starts the support flow from its own screen and runs the
// main queue, printing what the library presents.
#include <iostream>

#include "platform/MainQueue.h"
#include "platform/ViewController.h"
#include "tarvik/Tarvik.h"

namespace {

// The host's answers to the flow's questions.
class HostDelegate : public tarvik::TarvikSDKDelegate {
 public:
  std::optional<tarvik::SupportOptions> getSupportOptions(const tarvik::Context&) override {
    return tarvik::SupportOptions{std::make_shared<tarvik::EmailOption>(),
                                  std::make_shared<tarvik::PhoneCallOption>("+1 555 0100")};
  }
};

}  // namespace

int main() {
  using namespace tarvik;
  auto& queue = platform::MainQueue::main();

  auto customer = std::make_shared<Persona>(1001, "example-api-key", "example-connector", "Customer");
  auto partner = std::make_shared<Persona>(1001, "example-api-key", "partner-connector", "Partner");
  TarvikParams params({customer, partner});
  params.setEnvironment(true);
  params.setSupportEmail("support@example.com");

  std::shared_ptr<TarvikSDK> sdk;
  try {
    sdk = std::make_shared<TarvikSDK>(params);
  } catch (const TarvikSDKError& error) {
    std::cerr << "Refused: " << error.what() << std::endl;
    return 1;
  }
  auto delegate = std::make_shared<HostDelegate>();
  sdk->delegate = delegate;

  auto home = std::make_shared<platform::ViewController>();
  sdk->startTarvik(home, std::make_shared<TarvikAppearance>());
  queue.advance(0.5);
  auto presented = home->presentedViewController();
  std::cout << "Presented: " << (presented ? presented->className() : std::string("nothing")) << std::endl;

  sdk->stopTarvik();
  queue.advance(0.5);
  std::cout << "After stop: " << (home->presentedViewController() ? "still presented" : "dismissed") << std::endl;
  return 0;
}
