#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Patience.h"
#include "support/ServiceScope.h"
#include "tarvik/Tarvik.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/drivers/Flow.h"
#include "tarvik/platform/ViewController.h"
#include "views/flow/AskViewController.h"
#include "views/flow/HelperViewController.h"

// A host app for the flow's tests: its delegate, personas and settings, the entry object, and a loopback
// support service; the flow is started through the public entry object and driven as a person would.
namespace tarvik::views::test {

// The host's delegate. Each answer is "not implemented" until a test sets it; every call is recorded.
class RecordingHost : public TarvikSDKDelegate {
 public:
  std::optional<bool> allowSearch;
  std::optional<SupportOptions> options;
  bool takesPhoneCalls = false;

  std::vector<Context> searchContexts;
  std::vector<Context> optionContexts;
  std::vector<std::pair<std::string, Context>> handedOptions;  // "chat", "phone", "custom" and the context

  std::optional<bool> showQuestionSearch(const Context& context) override;
  std::optional<SupportOptions> getSupportOptions(const Context& context) override;
  bool configureChat(const std::shared_ptr<ChatOption>& option, const Context& context) override;
  bool configurePhoneCall(const std::shared_ptr<PhoneCallOption>& option, const Context& context) override;
  bool configureCustomContactOption(const std::shared_ptr<CustomContactOption>& option,
                                    const Context& context) override;
};

class FlowHarness {
 public:
  // One persona per button text given (keys "key-1", "key-2", ...); the service answers with one form,
  // "300": e-mail, subject, description and a category whose "Refund" reveals a reason and an order number.
  explicit FlowHarness(std::vector<std::optional<std::string>> buttonTexts = {"Customer"});
  ~FlowHarness();
  FlowHarness(const FlowHarness&) = delete;
  FlowHarness& operator=(const FlowHarness&) = delete;

  support::LoopbackService& service() { return scope_.service(); }
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::vector<std::shared_ptr<Persona>> personas;
  std::shared_ptr<FormSettings> settings = std::make_shared<FormSettings>();
  // The host's appearance for the flow; nothing: the default one.
  std::shared_ptr<TarvikAppearance> appearance;

  // Starts the flow and waits until the Ask step is up and its forms have loaded.
  void start();
  [[nodiscard]] std::shared_ptr<HelperViewController> container() const;
  // The ask screen shown now; nothing while another step is showing or the flow is closed.
  [[nodiscard]] std::shared_ptr<AskViewController> askScreen() const;
  [[nodiscard]] bool isClosed() const;

  // Runs the main queue until the predicate holds or the wait is over.
  bool waitFor(const std::function<bool()>& predicate, double seconds = support::kPatience);

  // What a person does on the flow's screens (the public flow driver).
  bool typeQuestion(const std::string& text);
  bool tapButton(const std::string& title);
  // Fills the text field of the row titled `title`.
  bool fillField(const std::string& title, const std::string& text);

  // Opens the dropdown of the field whose row is titled `title` and picks the option shown as `option`.
  bool chooseOption(const std::string& title, const std::string& option);

  // Taps the tile at that place of the contact options overlay; false while none is shown.
  bool tapContactOption(int index);
  // Asks a question that finds no article (the service answers with none) and waits for what follows.
  bool askWithoutArticles(const std::string& question);

  // The analytics events the service received, in order.
  [[nodiscard]] std::vector<std::string> events() const;
  // The metadata of the first event of that name (null when there was none).
  [[nodiscard]] nlohmann::json eventMetadata(const std::string& name) const;
  // Waits, in real time, until the service has received the event.
  bool waitForEvent(const std::string& name);
  // Waits until the service has received every one of the events. Each event travels on a connection of
  // its own, so events sent together arrive in any order: a test waits for each event it then reads.
  bool waitForEvents(const std::vector<std::string>& names);
  // The requests of that path pattern (a fragment of the path), in order.
  [[nodiscard]] std::vector<support::RecordedRequest> requestsTo(const std::string& pathFragment) const;

  std::shared_ptr<platform::ViewController> home = std::make_shared<platform::ViewController>();
  drivers::Flow person{home};
  std::unique_ptr<TarvikSDK> sdk;

 private:
  mutable support::ServiceScope scope_;
};

}  // namespace tarvik::views::test
