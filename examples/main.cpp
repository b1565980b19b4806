// An example host app. It embeds the library against a support service of its own on 127.0.0.1 (the same
// kind the tests use), starts the support flow from its home screen and walks through what the library
// does today: a solution search, the ticket form built from the service's configuration, a dropdown
// choice in the option overlay, the context handed to the host, and a ticket.
#include <iostream>

#include "network/AnalyticsManager.h"
#include "network/NetworkReachabilityStatus.h"
#include "network/TarvikClientService.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Uuid.h"
#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "support/LoopbackService.h"
#include "tarvik/Tarvik.h"
#include "viewmodel/AskViewModel.h"
#include "views/dropdown/DropDownView.h"
#include "views/LibraryResources.h"

namespace {

using namespace tarvik;

// The host's answers to the flow's questions.
class HostDelegate : public TarvikSDKDelegate {
 public:
  std::optional<SupportOptions> getSupportOptions(const Context&) override {
    return SupportOptions{std::make_shared<EmailOption>(), std::make_shared<PhoneCallOption>("+1 555 0100")};
  }
};

// Runs the main queue until the predicate holds (answers from the service arrive on it).
bool runUntil(const std::function<bool()>& done) {
  return platform::MainQueue::main().waitUntil(done, 30);
}

void section(const std::string& title) {
  std::cout << "\n== " << title << "\n";
}

}  // namespace

int main() {
  support::LoopbackService service;
  service.setTicketConfigFixture("viewmodel-ticket-config.json");
  TarvikSettings::setServiceBaseURL(service.baseURL());
  // The embedded service is on this machine: no internet connection is needed to reach it.
  network::NetworkReachabilityStatus::setCheck([] { return true; });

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

  section("Start");
  auto home = std::make_shared<platform::ViewController>();
  sdk->startTarvik(home, std::make_shared<TarvikAppearance>());
  runUntil([&] { return home->presentedViewController() != nullptr; });
  std::cout << "Presented: " << home->presentedViewController()->className() << "\n";

  section("Solution search");
  const std::string session = platform::makeUuidString();
  auto client = std::make_shared<network::TarvikClientService>(customer->apiKey, customer->orgId,
                                                               customer->connectorId, session);
  network::AnalyticsManager analytics(session, EnvironmentMode::Development, client);
  analytics.sendEvent(Constants::eventSupportFlowLaunched);
  bool searched = false;
  client->getFAQs("My printer prints blank pages", [&](auto result) {
    searched = true;
    if (result.isFailure()) {
      std::cout << "Error: " << result.error().errorMessage() << "\n";
      return;
    }
    for (const auto& faq : result.value()) {
      std::cout << "Article: " << faq.title << " (" << faq.solutions.size() << " solutions)\n";
    }
  });
  runUntil([&] { return searched; });

  section("Ticket form");
  viewmodel::AskViewModel ticket({customer}, MenuBarType::Complete, settings);
  std::optional<std::optional<network::NetworkManagerErrorType>> loaded;
  ticket.fetchForms(*customer, session, [&](auto error) { loaded = std::move(error); });
  runUntil([&] { return loaded.has_value(); });
  if (*loaded) {
    std::cout << "Error: " << (*loaded)->errorMessage() << "\n";
    return 1;
  }
  ticket.didSelectUserType(*customer);
  ticket.didSelectForm(ticket.forms.at(0));
  for (const auto& row : ticket.getFormTableViewDataSource()) {
    for (const auto& field : row.properties)
      std::cout << "Field: " << field.name.value_or("?") << " (" << field.title.value_or("") << ")\n";
  }

  section("Dropdown overlay");
  views::registerLibraryResources();
  const auto form = ticket.selectedForm();
  const auto category = std::find_if(form->properties.begin(), form->properties.end(),
                                     [](const auto& field) { return !field.dropDownItems.empty(); });
  auto overlay = platform::Nib::load<views::DropDownView>(className<views::DropDownView>());
  overlay->items = category->dropDownItems;
  overlay->dropDownType = views::DropDownType::DropDownProperty;
  overlay->updatedCellItems();
  overlay->layoutIfNeeded();
  std::cout << platform::describe(*overlay);
  ticket.didSelectDropDownItem(category->dropDownItems.front(), category->name);
  ticket.update([&] {
    auto subject = *std::find_if(form->properties.begin(), form->properties.end(),
                                 [](const auto& field) { return field.name == "subject"; });
    subject.value = "Blank pages";
    subject.isSelected = true;
    return subject;
  }());
  (void)ticket.getFormTableViewDataSource();
  std::cout << "Context for the host: " << ticket.currentContext().dump() << "\n";

  section("Ticket");
  const auto chosen = ticket.selectedForm();
  std::optional<std::string> created;
  client->createTicket(chosen->requiredProperties, chosen->allPropertyList, settings->initialContext, {},
                       std::nullopt, EnvironmentMode::Development, [&](auto result) {
                         created =
                             result.isSuccess() ? "Ticket " + result.value() : result.error().errorMessage();
                       });
  runUntil([&] { return created.has_value(); });
  std::cout << *created << "\n";

  section("Stop");
  sdk->stopTarvik();
  runUntil([&] { return home->presentedViewController() == nullptr; });
  std::cout << "Dismissed. The service saw " << service.requestCount() << " requests.\n";
  return 0;
}
