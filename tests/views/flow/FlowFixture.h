#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Patience.h"
#include "support/ServiceScope.h"
#include "tarvik/TarvikSDK.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/drivers/Flow.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/ProgressOverlay.h"

namespace tarvik::testing {

// A host app with the flow started from its screen against a loopback service: personas, form settings
// and a delegate as a host sets them, and the flow driver to act on what shows.
class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MainQueue::main().reset();
    platform::Device::current().orientation = platform::DeviceOrientation::portrait;
    platform::Screen::main().bounds = platform::Rect(0, 0, 375, 812);
    if (platform::NotificationCenter::defaultCenter().isKeyboardShown()) drivers::hideKeyboard();
    service().setTicketConfigFixture("viewmodel-ticket-config.json");
  }

  void TearDown() override {
    if (sdk) sdk->stopTarvik();
    drivers::advance(1);
    sdk.reset();
    platform::MainQueue::main().reset();
  }

  [[nodiscard]] support::LoopbackService& service() { return scope.service(); }

  static std::shared_ptr<Persona> persona(std::int64_t orgId, const std::string& name) {
    return std::make_shared<Persona>(orgId, "key-" + name, "connector-" + name, name);
  }

  // Starts the flow for the personas and lets the presentation end.
  void start(std::vector<std::shared_ptr<Persona>> personas) {
    TarvikParams params(std::move(personas), settings);
    ::testing::internal::CaptureStdout();
    sdk = std::make_unique<TarvikSDK>(params);
    ::testing::internal::GetCapturedStdout();
    sdk->delegate = hostDelegate;
    sdk->startTarvik(host);
    drivers::advance(platform::ViewController::kTransitionDuration);
  }

  // The form's sections as the table shows them now.
  [[nodiscard]] int sections() const {
    auto table = flow.form();
    if (!table) return 0;
    table->layoutIfNeeded();
    return table->numberOfSections();
  }

  // Whether the progress overlay lies over the current screen.
  [[nodiscard]] bool isLoading() const {
    auto screen = flow.screen();
    return screen && platform::ProgressOverlay::isShown(*screen->view());
  }
  // Waits for the form load under way; false when it did not end.
  bool waitForForms() {
    return drivers::waitUntil([this] { return !isLoading(); }, support::kPatience);
  }

  // The ticket-form configuration requests the service received, by connector.
  [[nodiscard]] std::vector<support::RecordedRequest> configRequests() {
    std::vector<support::RecordedRequest> found;
    for (const auto& request : scope.service().requests()) {
      if (request.path.find("/ticket-form-config") != std::string::npos) found.push_back(request);
    }
    return found;
  }
  // The names of the analytics events the service received once every exchange ended, in arrival order
  // (each event travels on its own connection).
  [[nodiscard]] std::vector<std::string> events() {
    // Events are sent without waiting for them: let those on their way arrive first.
    if (!support::allExchangesEnded()) ADD_FAILURE() << "events still on their way";
    std::vector<std::string> names;
    for (const auto& request : scope.service().requests()) {
      if (request.path == "/v1/pixels/track") names.push_back(request.queryValue("event").value_or(""));
    }
    return names;
  }

  support::ServiceScope scope;
  std::shared_ptr<FormSettings> settings = std::make_shared<FormSettings>();
  std::shared_ptr<TarvikSDKDelegate> hostDelegate = std::make_shared<TarvikSDKDelegate>();
  std::shared_ptr<platform::ViewController> host = std::make_shared<platform::ViewController>();
  std::unique_ptr<TarvikSDK> sdk;
  drivers::Flow flow{host};
};

}  // namespace tarvik::testing
