// The smallest host: one persona, the params, start the flow from the host's screen, let the main queue
// present it, stop, let it dismiss. Exits non-zero when a step does not happen.
#include <iostream>
#include <memory>

#include "tarvik/Tarvik.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/MainQueue.h"

int main() {
  using namespace tarvik;
  auto& queue = platform::MainQueue::main();
  auto persona = std::make_shared<Persona>(1001, "host-api-key", "host-connector", "Customer");
  TarvikParams params({persona});
  params.setSupportEmail("support@example.com");
  auto sdk = std::make_shared<TarvikSDK>(params);

  auto home = std::make_shared<platform::ViewController>();
  sdk->startTarvik(home);
  queue.waitUntil([&] { return home->presentedViewController() != nullptr; }, 10);
  if (!home->presentedViewController() || drivers::presentedAlert(*home)) return 1;
  std::cout << "presented " << home->presentedViewController()->className() << "\n";

  sdk->stopTarvik();
  queue.waitUntil([&] { return home->presentedViewController() == nullptr; }, 10);
  if (home->presentedViewController()) return 1;
  std::cout << "dismissed\n";
  return 0;
}
