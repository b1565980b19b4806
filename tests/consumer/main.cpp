// The smallest host: one persona, the params, a support service of its own on 127.0.0.1 (so that it reaches
// nothing beyond this machine), start the flow from the host's screen, let the main queue present it with
// the first screen's forms loaded, stop, let it dismiss. Exits non-zero when a step does not happen, saying
// which step and what the host's screen showed.
#include <httplib.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tarvik/Tarvik.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Reachability.h"

namespace {

using namespace tarvik;

// What the first screen loads: the persona's ticket forms.
constexpr const char* kTicketConfig = R"({
  "instructions": "Tell us what happened.",
  "forms": [{
    "id": "1", "title": "Question", "is_default": true,
    "properties": {"email": {"title": "Email", "type": "string"}},
    "ui:order": ["email"], "required": ["email"]
  }]
})";

// The support service on 127.0.0.1 with a port of the system's choosing: the ticket forms and the
// analytics events; every other request gets 404. Remembers each request with the status it got.
class Service {
 public:
  Service() {
    http_.Get(R"(/v1/connectors/[^/]+/ticket-form-config)",
              [](const httplib::Request&, httplib::Response& res) {
                res.set_content(kTicketConfig, "application/json");
              });
    http_.Get("/v1/pixels/track",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.push_back(req.method + " " + req.path + " " + std::to_string(res.status));
    });
    // One exchange a connection, so that stopping never waits on a client's idle connection.
    http_.set_keep_alive_max_count(1);
    port_ = http_.bind_to_any_port("127.0.0.1");
    if (port_ > 0) thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() must not overtake the accept loop.
    while (port_ > 0 && !http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Service() {
    http_.stop();
    if (thread_.joinable()) thread_.join();
  }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  [[nodiscard]] bool listening() const { return port_ > 0; }
  [[nodiscard]] std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_); }
  [[nodiscard]] std::vector<std::string> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Whether the ticket forms have been answered.
  [[nodiscard]] bool answeredForms() const {
    std::lock_guard lock(mutex_);
    for (const auto& request : seen_) {
      if (request.find("/ticket-form-config ") != std::string::npos) return true;
    }
    return false;
  }

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> seen_;
};

// Says which step did not happen, what the host's screen shows (the flow and any alert over it) and what
// the service was asked; returns the exit status.
int failed(const std::string& step, platform::ViewController& home, const Service& service) {
  std::cerr << "consumer: " << step << "\nThe host's screen:\n" << platform::describe(home);
  std::cerr << "The service was asked:" << (service.seen().empty() ? " nothing" : "") << "\n";
  for (const auto& request : service.seen()) std::cerr << "  " << request << "\n";
  return 1;
}

}  // namespace

int main() {
  auto& queue = platform::MainQueue::main();
  Service service;
  if (!service.listening()) {
    std::cerr << "consumer: the support service could not listen on 127.0.0.1\n";
    return 1;
  }
  TarvikSettings::setServiceBaseURL(service.baseURL());
  // The service is on this machine: no internet connection is needed to reach it.
  platform::Reachability::setCheck([] { return true; });

  auto persona = std::make_shared<Persona>(1001, "host-api-key", "host-connector", "Customer");
  TarvikParams params({persona});
  params.setSupportEmail("support@example.com");
  auto sdk = std::make_shared<TarvikSDK>(params);

  auto home = std::make_shared<platform::ViewController>();
  sdk->startTarvik(home);
  queue.waitUntil([&] { return home->presentedViewController() != nullptr; }, 10);
  if (!home->presentedViewController()) return failed("the flow was not presented", *home, service);
  // The first screen loads its forms: once they are answered, their arrival has a moment to show (or to
  // alert).
  queue.waitUntil([&] { return service.answeredForms() || drivers::presentedAlert(*home); }, 10);
  queue.waitUntil([&] { return drivers::presentedAlert(*home) != nullptr; }, 0.5);
  if (drivers::presentedAlert(*home)) return failed("the flow was presented with an alert", *home, service);
  if (!service.answeredForms()) return failed("the first screen did not load its forms", *home, service);
  std::cout << "presented " << home->presentedViewController()->className() << "\n";

  sdk->stopTarvik();
  queue.waitUntil([&] { return home->presentedViewController() == nullptr; }, 10);
  if (home->presentedViewController()) return failed("the flow was not dismissed", *home, service);
  std::cout << "dismissed\n";
  return 0;
}
