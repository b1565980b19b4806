#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarvik::support {

// One field of a multipart/form-data body, as the server parsed it.
struct FormField {
  std::string filename;
  std::string contentType;
  std::string content;
};

// One request as the service received it.
struct RecordedRequest {
  std::string method;
  std::string path;    // percent-decoded, as the server routes it
  std::string target;  // the request target exactly as sent (path and query, still encoded)
  std::multimap<std::string, std::string> query;  // decoded as a server decodes a query ("+" is a blank)
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::multimap<std::string, FormField> formFields;  // a multipart body's fields, by name

  // The header of that name (any case); nothing when absent.
  [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
  // The first query value of that key; nothing when absent.
  [[nodiscard]] std::optional<std::string> queryValue(const std::string& key) const;
  // The body as JSON; a discarded value when it is none.
  [[nodiscard]] nlohmann::ordered_json jsonBody() const;
};

// A canned answer.
struct Answer {
  using Headers = std::vector<std::pair<std::string, std::string>>;

  Answer(int status = 200, std::string body = {}, std::string contentType = "application/json",  // NOLINT
         Headers headers = {})
      : status(status),
        body(std::move(body)),
        contentType(std::move(contentType)),
        headers(std::move(headers)) {}

  int status;
  std::string body;
  std::string contentType;
  Headers headers;
};

// The support service on 127.0.0.1 with a port of the system's choosing, speaking the service contract
// under "/v1": solution search, ticket-form configuration, ticket creation and "pixels/track". A request
// without "X-Api-Key" gets 401. Every request is recorded. Stops when destroyed.
class LoopbackService {
 public:
  enum class SearchMode { Hits, None, Error };                 // found articles, [], 500 with a message
  enum class TicketMode { Created, BadRequest, ServerError };  // 200 {"id"}, 400 {"message"}, 500

  static inline const std::string kTicketId = "TCK-1001";
  static inline const std::string kTicketRefusal = "Subject is required";
  static inline const std::string kServerFailure = "The search index is being rebuilt";
  static inline const std::string kQueryId = "qid-7f3a+b/c==";  // shaped like the service's ids

  // Plain http, or https with a certificate made up at start and signed by nobody a client trusts.
  enum class Transport { Plain, SelfSignedTLS };

  // By default every connection carries one exchange and closes ("Connection: close"), so that stopping the
  // service never waits on a client's idle connection. With `reuseConnections` a client may keep sending on
  // one connection; stopping then waits for idle connections to time out (up to 1 s).
  explicit LoopbackService(bool reuseConnections = false, Transport transport = Transport::Plain);
  ~LoopbackService();
  LoopbackService(const LoopbackService&) = delete;
  LoopbackService& operator=(const LoopbackService&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // "http://127.0.0.1:<port>" ("https://" with TLS): what the service base URL setting takes.
  [[nodiscard]] std::string baseURL() const;

  void setSearchMode(SearchMode mode);
  // The "x-query-id" header of search answers; nothing sends none.
  void setQueryId(std::optional<std::string> queryId);
  // The ticket-form configuration answered, a file of tests/fixtures.
  void setTicketConfigFixture(std::string fileName);
  void setTicketMode(TicketMode mode);
  // Answers requests of that method and path (decoded, without the query) with `answer` instead.
  void setAnswer(const std::string& method, const std::string& path, Answer answer);
  // Every answer waits that long first (a slow server).
  void setDelay(double seconds);
  // Answers to requests of that method and path wait until released (or the service stops), so that a
  // test decides the order in which answers arrive.
  void hold(const std::string& method, const std::string& path);
  void release(const std::string& method, const std::string& path);
  void releaseAll();
  // Every answer announces its body and then drops the connection without sending it.
  void setCloseConnection(bool close);
  // Every answer's body goes out in pieces, one more than there are pauses, with a pause (seconds) before
  // each piece after the first: a slow but steady link, or one that goes silent midway.
  void setPacing(std::vector<double> pauses);

  // Connections accepted so far, and the most that were open at once.
  [[nodiscard]] std::size_t connectionCount() const;
  [[nodiscard]] std::size_t peakOpenConnections() const;
  [[nodiscard]] std::vector<RecordedRequest> requests() const;
  [[nodiscard]] std::size_t requestCount() const;
  void clearRequests();
  // Waits, in real time, until at least `count` requests have arrived.
  bool waitForRequests(std::size_t count, double timeoutSeconds) const;

  // The text of tests/fixtures/<fileName>; empty when there is no such file.
  [[nodiscard]] static std::string fixture(const std::string& fileName);

 private:
  struct Server;
  class CountingQueue;
  Answer answerFor(const RecordedRequest& request);
  // Waits, in real time, until `seconds` have passed or the service stops; false once it stops.
  bool pause(double seconds) const;

  std::unique_ptr<Server> server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<RecordedRequest> requests_;
  SearchMode searchMode_ = SearchMode::Hits;
  std::optional<std::string> queryId_ = kQueryId;
  std::string ticketConfigFixture_ = "service-ticket-config.json";
  TicketMode ticketMode_ = TicketMode::Created;
  std::map<std::pair<std::string, std::string>, Answer> answers_;
  double delay_ = 0;
  std::set<std::pair<std::string, std::string>> held_;
  bool closeConnection_ = false;
  std::vector<double> pacing_;
  std::size_t connections_ = 0;
  std::size_t openConnections_ = 0;
  std::size_t peakOpenConnections_ = 0;
  bool stopping_ = false;
  Transport transport_;
};

}  // namespace tarvik::support
