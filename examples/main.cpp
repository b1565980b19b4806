// An example host app. It embeds the library as any host does, through its installed headers only, against a
// support service of its own on 127.0.0.1 (the same kind the tests use), and walks the support flow as a
// person would: a question in the Ask step, the articles of the Review step, more help, the contact options
// of the Complete step, the ticket form with a dropdown that reveals more fields, the ticket with its CAPTCHA
// token, and the closing confirmation. It prints each screen as the person sees it.
#include <iostream>
#include <memory>

#include "support/LoopbackService.h"
#include "tarvik/Tarvik.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/drivers/Flow.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Reachability.h"

namespace {

using namespace tarvik;

// The host's answers to the flow's questions: e-mail or a phone call.
class HostDelegate : public TarvikSDKDelegate {
 public:
  std::optional<SupportOptions> getSupportOptions(const Context& context) override {
    std::cout << "The host is asked for contact options with " << context.dump() << "\n";
    return SupportOptions{std::make_shared<EmailOption>(), std::make_shared<PhoneCallOption>("+1 555 0100")};
  }
};

// Runs the main queue until the predicate holds (the flow and the service's answers arrive on it).
bool runUntil(const std::function<bool()>& done) {
  return platform::MainQueue::main().waitUntil(done, 30);
}

// Lets the queue settle (animations, answers already on their way).
void settle() {
  platform::MainQueue::main().waitUntil([] { return false; }, 0.5);
}

void section(const std::string& title) {
  std::cout << "\n== " << title << "\n";
}

// The screen of the current step, with whatever lies over it.
void show(const drivers::Flow& flow) {
  if (const auto container = flow.container()) {
    container->view()->layoutIfNeeded();
    std::cout << platform::describe(*container->view());
  }
}

// Stops the example with a message when a step did not happen as a person would expect.
bool step(bool done, const std::string& what) {
  if (!done) std::cout << "Could not " << what << ".\n";
  return done;
}

}  // namespace

int main() {
  support::LoopbackService service;
  service.setTicketConfigFixture("flow-orders-config.json");
  TarvikSettings::setServiceBaseURL(service.baseURL());
  // The embedded service is on this machine: no internet connection is needed to reach it.
  platform::Reachability::setCheck([] { return true; });
  // The person solves the CAPTCHA challenge.
  platform::CaptchaClient::setProvider([](const platform::CaptchaChallenge&) {
    return platform::CaptchaResult::success("example-captcha-token");
  });

  section("Configuration");
  auto customer = std::make_shared<Persona>(1001, "example-api-key", "example-connector", "Customer");
  auto settings = std::make_shared<FormSettings>();
  settings->initialContext = {{"tags", {"example-app"}}};
  TarvikParams params({customer}, settings);
  params.setSupportEmail("support@example.com");
  auto sdk = std::make_shared<TarvikSDK>(params);
  auto delegate = std::make_shared<HostDelegate>();
  sdk->delegate = delegate;
  std::cout << "Service: " << TarvikSettings::serviceBaseURL() << "\n";

  auto home = std::make_shared<platform::ViewController>();
  drivers::Flow flow(home);

  section("Ask: the question");
  sdk->startTarvik(home, std::make_shared<TarvikAppearance>());
  if (!step(runUntil([&] { return flow.form() != nullptr; }), "start the flow")) return 1;
  settle();
  if (!step(flow.typeQuestion("My printer prints blank pages"), "type the question")) return 1;
  show(flow);

  section("Review: the articles found");
  if (!step(flow.press("Continue to Solutions"), "press Continue")) return 1;
  if (!step(runUntil([&] { return flow.selectedStep() == "REVIEW"; }), "reach the articles")) return 1;
  settle();
  show(flow);

  section("Complete: how to reach support");
  if (!step(flow.press("I Need Help"), "ask for more help")) return 1;
  settle();
  show(flow);

  section("Complete: the ticket form");
  if (!step(flow.press("Email Now"), "choose e-mail")) return 1;
  settle();
  const bool filled = flow.typeInto("Email", "jane@example.com") && flow.typeInto("Subject", "Blank pages") &&
                      flow.openDropdown("Category") && flow.choose("Refund") && (settle(), true) &&
                      flow.openDropdown("Reason") && flow.choose("Damaged") && (settle(), true) &&
                      flow.typeInto("Order number", "A-1");
  if (!step(filled, "fill in the ticket form")) return 1;
  settle();
  show(flow);

  section("Complete: the ticket is sent");
  if (!step(flow.press("Submit Now"), "submit the ticket")) return 1;
  const auto confirmationShown = [&] {
    const auto container = flow.container();
    return container && drivers::findLabel(*container->view(), "Message Sent") != nullptr;
  };
  if (!step(runUntil(confirmationShown), "see the confirmation")) return 1;
  settle();
  show(flow);
  for (const auto& request : service.requests()) {
    if (request.path.ends_with("create-ticket"))
      std::cout << "The service received: " << request.body << "\n";
  }

  section("Done");
  if (!step(flow.press("Done"), "press Done")) return 1;
  if (!step(runUntil([&] { return home->presentedViewController() == nullptr; }), "close the flow")) return 1;
  settle();
  std::cout << "The flow is closed. The service saw " << service.requestCount() << " requests.\n";
  return 0;
}
