/*
 * A test host and harness for the flow. RecordingHost records each context the flow passes and
 * answers with whatever the test set. FlowHarness builds personas, starts the SDK on its home
 * controller, and finds the flow's screens through what home presents. It drives those screens
 * through the person driver and reads analytics events from the loopback service's recorded
 * requests. start must run before the screen accessors return anything.
 */
#include "views/flow/FlowHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/Constants.h"
#include "support/Base64Decode.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/contact/ContactCell.h"
#include "views/contact/ContactFormView.h"

namespace tarvik::views::test {

std::optional<bool> RecordingHost::showQuestionSearch(const Context& context) {
  searchContexts.push_back(context);
  // Returns allowSearch as set, so an unset value reaches the flow as nullopt.
  return allowSearch;
}

std::optional<SupportOptions> RecordingHost::getSupportOptions(const Context& context) {
  optionContexts.push_back(context);
  return options;
}

bool RecordingHost::configureChat(const std::shared_ptr<ChatOption>& /*option*/, const Context& context) {
  handedOptions.emplace_back("chat", context);
  return true;
}

bool RecordingHost::configurePhoneCall(const std::shared_ptr<PhoneCallOption>& /*option*/,
                                       const Context& context) {
  // Returning false leaves the call to the flow, which the routing tests expect to open a tel
  // address.
  if (!takesPhoneCalls) return false;
  handedOptions.emplace_back("phone", context);
  return true;
}

bool RecordingHost::configureCustomContactOption(const std::shared_ptr<CustomContactOption>& /*option*/,
                                                 const Context& context) {
  handedOptions.emplace_back("custom", context);
  return true;
}

FlowHarness::FlowHarness(std::vector<std::optional<std::string>> buttonTexts) {
  int number = 0;
  for (const auto& text : buttonTexts) {
    ++number;
    // Personas are numbered from 1: the first gets org id 101, "key-1" and "connector-1", and
    // takes the first button text.
    auto persona = std::make_shared<Persona>(100 + number, "key-" + std::to_string(number),
                                             "connector-" + std::to_string(number));
    persona->buttonText = text;
    personas.push_back(persona);
  }
  service().setTicketConfigFixture("flow-orders-config.json");
}

FlowHarness::~FlowHarness() {
  if (sdk) sdk->stopTarvik();
  // Drained before the SDK is released, so tasks queued by stopTarvik run before the SDK object is
  // destroyed.
  platform::MainQueue::main().runUntilIdle();
  sdk.reset();
  platform::MainQueue::main().reset();
}

void FlowHarness::start() {
  TarvikParams params(personas, settings);
  ::testing::internal::CaptureStdout();
  // Output printed while the SDK is constructed is captured and discarded.
  sdk = std::make_unique<TarvikSDK>(params);
  ::testing::internal::GetCapturedStdout();
  sdk->delegate = host;
  sdk->startTarvik(home, appearance);
  ASSERT_TRUE(waitFor([&] { return askScreen() != nullptr; }));
  // The presentation's animation ends before a person acts: the flow's screens have then appeared.
  drivers::advance(platform::ViewController::kTransitionDuration);
  // The lone persona's forms load first.
  ASSERT_TRUE(waitFor([&] {
    auto screen = askScreen();
    return screen && !platform::ProgressOverlay::isShown(*screen->view());
  }));
}

std::shared_ptr<HelperViewController> FlowHarness::container() const {
  // The container is whatever home presents; nullptr when nothing is presented or when the
  // presented controller is of another type.
  return std::dynamic_pointer_cast<HelperViewController>(home->presentedViewController());
}

std::shared_ptr<AskViewController> FlowHarness::askScreen() const {
  const auto root = container();
  if (!root || root->children().empty()) return nullptr;
  // Only the container's first child is checked; any other type there yields nullptr.
  return std::dynamic_pointer_cast<AskViewController>(root->children().front());
}

bool FlowHarness::isClosed() const {
  return home->presentedViewController() == nullptr;
}

bool FlowHarness::waitFor(const std::function<bool()>& predicate, double seconds) {
  return drivers::waitUntil(predicate, seconds);
}

bool FlowHarness::typeQuestion(const std::string& text) {
  return person.typeQuestion(text);
}

bool FlowHarness::tapButton(const std::string& title) {
  return person.press(title);
}

bool FlowHarness::fillField(const std::string& title, const std::string& text) {
  return person.typeInto(title, text);
}

bool FlowHarness::chooseOption(const std::string& title, const std::string& option) {
  if (!person.openDropdown(title) || !person.choose(option)) return false;
  drivers::advance(0.3);  // the overlay fades out
  return true;
}

bool FlowHarness::tapContactOption(int index) {
  const auto screen = askScreen();
  if (!screen || !screen->contactFormView) return false;
  auto& grid = *screen->contactFormView->contactOptionsCollectionView;
  // Laid out first so the grid's cells exist before cellForItem; index counts items in section 0.
  grid.layoutIfNeeded();
  const auto tile =
      std::dynamic_pointer_cast<ContactCell>(grid.cellForItem(platform::IndexPath::forItem(index, 0)));
  return tile && drivers::tap(*tile->contactBtn);
}

bool FlowHarness::askWithoutArticles(const std::string& question) {
  // Set before typing, so the search that the button starts returns no articles.
  service().setSearchMode(support::LoopbackService::SearchMode::None);
  if (!typeQuestion(question) || !tapButton(Constants::continueToSolutions())) return false;
  // The search's progress overlay is up until its answer has been handled.
  return waitFor([&] {
    const auto root = container();
    // A missing container also ends the wait, as does the overlay going away.
    return !root || !platform::ProgressOverlay::isShown(*root->view());
  });
}

std::vector<std::string> FlowHarness::events() const {
  std::vector<std::string> names;
  for (const auto& request : scope_.service().requests()) {
    // Matched by path suffix; an event with no "event" query value is listed as "?".
    if (request.path.ends_with("pixels/track")) names.push_back(request.queryValue("event").value_or("?"));
  }
  return names;
}

nlohmann::json FlowHarness::eventMetadata(const std::string& name) const {
  for (const auto& request : scope_.service().requests()) {
    // Only the first matching event is read. Its metadata is base64-encoded JSON, and a missing or
    // undecodable value parses as JSON null; no matching event also gives null.
    if (!request.path.ends_with("pixels/track") || request.queryValue("event") != name) continue;
    const auto decoded = support::base64Decode(request.queryValue("metadata").value_or(""));
    return nlohmann::json::parse(decoded.value_or("null"));
  }
  return nullptr;
}

bool FlowHarness::waitForEvent(const std::string& name) {
  return waitForEvents({name});
}

bool FlowHarness::waitForEvents(const std::vector<std::string>& names) {
  // Re-reads the full event list on each poll and succeeds once each name appears at least once,
  // in any order; a name listed twice needs only one match.
  return waitFor([&] {
    const auto received = events();
    return std::all_of(names.begin(), names.end(), [&](const auto& name) {
      return std::find(received.begin(), received.end(), name) != received.end();
    });
  });
}

std::vector<support::RecordedRequest> FlowHarness::requestsTo(const std::string& pathFragment) const {
  std::vector<support::RecordedRequest> found;
  for (const auto& request : scope_.service().requests()) {
    // Plain substring match, so a fragment can match several paths.
    if (request.path.find(pathFragment) != std::string::npos) found.push_back(request);
  }
  return found;
}

}  // namespace tarvik::views::test
