#include "support/LoopbackService.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/SelfSignedCertificate.h"

namespace tarvik::support {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  // The four-iterator form of std::equal also requires equal lengths, so a prefix of a header name
  // does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

Answer json(int status, const nlohmann::ordered_json& body) {
  return Answer{status, body.dump(), "application/json", {}};
}

// regex_match must cover the whole path, and [^/]+ takes exactly one segment as the connector id.
const std::regex kTicketConfigPath(R"(/v1/connectors/[^/]+/ticket-form-config)");
const std::regex kCreateTicketPath(R"(/v1/connectors/[^/]+/create-ticket)");

}  // namespace

struct LoopbackService::Server {
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
};

// The server's pool, counting connections: each task serves one accepted connection until it closes.
class LoopbackService::CountingQueue : public httplib::TaskQueue {
 public:
  explicit CountingQueue(LoopbackService& service) : service_(service) {}

  // Counts when httplib hands over an accepted connection and uncounts when its serving task
  // returns, so the peak is taken at enqueue: with two open, a third makes openConnections_ 3 and
  // the peak at least 3.
  void enqueue(std::function<void()> serve) override {
    {
      std::lock_guard lock(service_.mutex_);
      ++service_.connections_;
      service_.peakOpenConnections_ = std::max(++service_.openConnections_, service_.peakOpenConnections_);
    }
    pool_.enqueue([this, serve = std::move(serve)] {
      serve();
      std::lock_guard lock(service_.mutex_);
      --service_.openConnections_;
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  LoopbackService& service_;
  httplib::ThreadPool pool_{CPPHTTPLIB_THREAD_POOL_COUNT};
};

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (sameName(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> RecordedRequest::queryValue(const std::string& key) const {
  const auto it = query.find(key);
  return it == query.end() ? std::nullopt : std::optional(it->second);
}

nlohmann::ordered_json RecordedRequest::jsonBody() const {
  // With exceptions off, text that is not JSON yields a discarded value instead of throwing.
  return nlohmann::ordered_json::parse(body, nullptr, false);
}

LoopbackService::LoopbackService(bool reuseConnections, Transport transport)
    : server_(std::make_unique<Server>()), transport_(transport) {
  if (transport == Transport::SelfSignedTLS) {
    const auto made = SelfSignedCertificate::make();
    server_->http = std::make_unique<httplib::SSLServer>(made.certificate.get(), made.key.get());
  } else {
    server_->http = std::make_unique<httplib::Server>();
  }
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    // Recorded before any delay or hold, so waitForRequests sees a request whose answer is still
    // held.
    RecordedRequest recorded{request.method, request.path, request.target, {}, {}, request.body, {}};
    for (const auto& [key, value] : request.params) recorded.query.emplace(key, value);
    for (const auto& [key, value] : request.headers) recorded.headers.emplace_back(key, value);
    for (const auto& [key, file] : request.files) {
      recorded.formFields.emplace(key, FormField{file.filename, file.content_type, file.content});
    }

    Answer answer;
    double delay = 0;
    bool close = false;
    std::vector<double> pacing;
    {
      // Delay, close and pacing are read at arrival; the answer itself is chosen by answerFor only
      // after the hold ends, so settings changed meanwhile apply to it.
      std::lock_guard lock(mutex_);
      requests_.push_back(recorded);
      delay = delay_;
      close = closeConnection_;
      pacing = pacing_;
    }
    changed_.notify_all();
    if (delay > 0) pause(delay);
    {
      std::unique_lock lock(mutex_);
      // Stopping ends every hold, so the destructor's stop does not wait on a handler.
      changed_.wait(lock, [&] { return stopping_ || held_.count({recorded.method, recorded.path}) == 0; });
    }
    answer = answerFor(recorded);
    response.status = answer.status;
    for (const auto& [key, value] : answer.headers) response.set_header(key, value);
    if (close) {
      // The length announced is at least one byte, so even an empty body is cut short: the
      // provider fails on its first call and httplib drops the connection.
      response.set_content_provider(std::max<std::size_t>(answer.body.size(), 1), answer.contentType,
                                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else if (!pacing.empty()) {
      const auto body = std::make_shared<const std::string>(std::move(answer.body));
      response.set_content_provider(body->size(), answer.contentType,
                                    [this, body, pacing, piece = std::size_t{0}](
                                        std::size_t, std::size_t, httplib::DataSink& sink) mutable {
                                      // Each call sends one piece, pausing first unless it is the
                                      // first; a stop during the pause aborts the body. Pieces
                                      // split the size evenly: 10 bytes with two pauses make three
                                      // pieces, [0,3), [3,6) and [6,10); an empty piece writes
                                      // nothing.
                                      if (piece > 0 && !pause(pacing[piece - 1])) return false;
                                      const std::size_t pieces = pacing.size() + 1;
                                      const std::size_t begin = body->size() * piece / pieces;
                                      const std::size_t end = body->size() * (piece + 1) / pieces;
                                      ++piece;
                                      return begin == end || sink.write(body->data() + begin, end - begin);
                                    });
    } else {
      response.set_content(answer.body, answer.contentType);
    }
  };
  auto& http = *server_->http;
  // httplib builds its worker pool through this hook, so every accepted connection passes through
  // CountingQueue.
  http.new_task_queue = [this] { return new CountingQueue(*this); };
  // A keep-alive count of 1 closes each connection after one exchange.
  http.set_keep_alive_max_count(reuseConnections ? 100'000 : 1);
  http.set_keep_alive_timeout(1);
  http.set_tcp_nodelay(true);  // headers and body go out in separate writes; don't let them wait on an ACK
  // Routes every path of these methods to the handler, leaving 404 to answerFor.
  http.Get(".*", handle);
  http.Post(".*", handle);
  http.Put(".*", handle);
  http.Delete(".*", handle);
  http.Patch(".*", handle);
  // The system picks the port; a failed bind returns -1.
  port_ = http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback service could not bind a port");
  server_->thread = std::thread([this] { server_->http->listen_after_bind(); });
  // The socket listens from bind on; wait only for the accept loop, so that stop() can't overtake it.
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackService::~LoopbackService() {
  {
    std::lock_guard lock(mutex_);
    // Stopping is set and announced before stop(), so held handlers and pauses return and the join
    // below does not hang.
    stopping_ = true;
  }
  changed_.notify_all();
  server_->http->stop();
  server_->thread.join();
}

std::string LoopbackService::baseURL() const {
  return (transport_ == Transport::SelfSignedTLS ? "https" : "http") + std::string("://127.0.0.1:") +
         std::to_string(port_);
}

bool LoopbackService::pause(double seconds) const {
  std::unique_lock lock(mutex_);
  // wait_for with a predicate returns its final value: true when stopping_ woke it, so the pause
  // reports false then, and true when the time ran out.
  return !changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

Answer LoopbackService::answerFor(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  // A canned answer for the exact method and path comes first, before even the API key check.
  if (auto it = answers_.find({request.method, request.path}); it != answers_.end()) return it->second;
  if (!request.header("X-Api-Key")) return json(401, {{"message", "Missing API key"}});

  if (request.method == "POST" && request.path == "/v1/solutions/search") {
    switch (searchMode_) {
      case SearchMode::Error:
        return json(500, {{"error_message", kServerFailure}});
      case SearchMode::None:
      case SearchMode::Hits: {
        // SearchMode::None answers an empty array; Hits answers the fixture, whose text is read
        // from disk while the mutex is held.
        Answer answer{200,
                      searchMode_ == SearchMode::None ? "[]" : fixture("service-search-hits.json"),
                      "application/json",
                      {}};
        // Without a query id, search answers carry no such header.
        if (queryId_) answer.headers.emplace_back("x-query-id", *queryId_);
        return answer;
      }
    }
  }
  if (request.method == "GET" && std::regex_match(request.path, kTicketConfigPath)) {
    return Answer{200, fixture(ticketConfigFixture_), "application/json", {}};
  }
  if (request.method == "POST" && std::regex_match(request.path, kCreateTicketPath)) {
    switch (ticketMode_) {
      case TicketMode::Created:
        return json(200, {{"id", kTicketId}});
      case TicketMode::BadRequest:
        return json(400, {{"message", kTicketRefusal}});
      case TicketMode::ServerError:
        return json(500, {{"error_message", "Ticket store unavailable"}});
    }
  }
  if (request.method == "GET" && request.path == "/v1/pixels/track") return Answer{200, "", "text/plain", {}};
  return json(404, {{"message", "Not Found"}});
}

void LoopbackService::setSearchMode(SearchMode mode) {
  std::lock_guard lock(mutex_);
  searchMode_ = mode;
}

void LoopbackService::setQueryId(std::optional<std::string> queryId) {
  std::lock_guard lock(mutex_);
  queryId_ = std::move(queryId);
}

void LoopbackService::setTicketConfigFixture(std::string fileName) {
  std::lock_guard lock(mutex_);
  ticketConfigFixture_ = std::move(fileName);
}

void LoopbackService::setTicketMode(TicketMode mode) {
  std::lock_guard lock(mutex_);
  ticketMode_ = mode;
}

void LoopbackService::setAnswer(const std::string& method, const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  // A later answer for the same method and path replaces the earlier.
  answers_.insert_or_assign({method, path}, std::move(answer));
}

void LoopbackService::setDelay(double seconds) {
  std::lock_guard lock(mutex_);
  delay_ = seconds;
}

void LoopbackService::hold(const std::string& method, const std::string& path) {
  std::lock_guard lock(mutex_);
  // Holds are a set: holding twice is undone by one release.
  held_.insert({method, path});
}

void LoopbackService::release(const std::string& method, const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    held_.erase({method, path});
  }
  changed_.notify_all();
}

void LoopbackService::releaseAll() {
  {
    std::lock_guard lock(mutex_);
    held_.clear();
  }
  changed_.notify_all();
}

void LoopbackService::setCloseConnection(bool close) {
  std::lock_guard lock(mutex_);
  closeConnection_ = close;
}

void LoopbackService::setPacing(std::vector<double> pauses) {
  std::lock_guard lock(mutex_);
  pacing_ = std::move(pauses);
}

std::size_t LoopbackService::connectionCount() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

std::size_t LoopbackService::peakOpenConnections() const {
  std::lock_guard lock(mutex_);
  return peakOpenConnections_;
}

std::vector<RecordedRequest> LoopbackService::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t LoopbackService::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void LoopbackService::clearRequests() {
  std::lock_guard lock(mutex_);
  // waitForRequests compares against the vector's size, so counts after clearing start from zero.
  requests_.clear();
}

bool LoopbackService::waitForRequests(std::size_t count, double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  // Returns false when time runs out with fewer requests.
  return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [&] { return requests_.size() >= count; });
}

std::string LoopbackService::fixture(const std::string& fileName) {
  std::ifstream file(std::string(TARVIK_FIXTURES_DIR) + "/" + fileName, std::ios::binary);
  std::ostringstream text;
  // A missing file leaves the stream empty, so the text returned is empty.
  text << file.rdbuf();
  return text.str();
}

}  // namespace tarvik::support
