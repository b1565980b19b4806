#include "network/HttpSession.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "network/URLError.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
// As browsers do: a burst of requests shares a few connections instead of opening one each at once.
constexpr long kMaxConnectionsPerHost = 6;

using Clock = std::chrono::steady_clock;

ErrorObject errorFor(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return urlError(URLErrorCode::timedOut);
    case CURLE_URL_MALFORMAT:
      return urlError(URLErrorCode::badURL);
    case CURLE_UNSUPPORTED_PROTOCOL:
      return urlError(URLErrorCode::unsupportedURL);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return urlError(URLErrorCode::cannotFindHost);
    case CURLE_COULDNT_CONNECT:
      return urlError(URLErrorCode::cannotConnectToHost);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return urlError(URLErrorCode::networkConnectionLost);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
      return urlError(URLErrorCode::secureConnectionFailed);
    default:
      return urlError(URLErrorCode::unknown);
  }
}

// `host` as the URL parser gives it: IPv4 addresses in their dotted form, IPv6 ones in brackets. Only an
// address on 127.0.0.0/8, ::1 or the name "localhost" itself; a name that merely looks like an address
// ("127.example.com") is a remote host.
bool isLoopbackHost(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr address{};
    return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&address);
  }
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// Plain http is for a service on this machine (tests, a host's embedded service), never for a remote one.
bool serviceIsOnLoopback() {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (!url ||
      curl_url_set(url.get(), CURLUPART_URL, TarvikSettings::serviceBaseURL().c_str(), 0) != CURLUE_OK) {
    return false;
  }
  char* host = nullptr;
  if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || host == nullptr) return false;
  const bool loopback = isLoopbackHost(host);
  curl_free(host);
  return loopback;
}

// One exchange in flight, owned by the worker.
struct Transfer {
  HttpRequest request;
  HttpSession::Callback done;
  HttpResponse response;
  std::size_t maxBodyBytes = 0;
  curl_slist* headerList = nullptr;
  CURL* easy = nullptr;
  // The idle clock runs from the moment the request starts going out: an exchange still connecting (under
  // the connect timeout) or waiting for a free connection to its host is not idle.
  bool started = false;
  Clock::time_point lastMoved;
  curl_off_t uploaded = 0;
  curl_off_t downloaded = 0;
  bool idledOut = false;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

// libcurl's callbacks are C: nothing may be thrown through them. Returning less than given stops the
// exchange.
size_t onBody(char* data, size_t size, size_t count, void* user) noexcept {
  auto& transfer = *static_cast<Transfer*>(user);
  transfer.lastMoved = Clock::now();
  auto& response = transfer.response;
  const size_t length = size * count;
  if (response.body.size() + length > transfer.maxBodyBytes) {
    response.bodyRefused = true;
    return 0;
  }
  try {
    response.body.append(data, length);
  } catch (...) {
    response.bodyRefused = true;
    return 0;
  }
  return length;
}

// Called as bytes move and, while nothing does, on every turn of the worker: ends the exchange once nothing
// has moved either way for the idle limit.
int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) noexcept {
  auto& transfer = *static_cast<Transfer*>(user);
  const auto now = Clock::now();
  if (!transfer.started) {
    curl_off_t untilRequest = 0;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &untilRequest) != CURLE_OK ||
        untilRequest <= 0) {
      return 0;
    }
    transfer.started = true;
    transfer.lastMoved = now;
  }
  if (downloaded != transfer.downloaded || uploaded != transfer.uploaded) {
    transfer.downloaded = downloaded;
    transfer.uploaded = uploaded;
    transfer.lastMoved = now;
  }
  if (now - transfer.lastMoved > std::chrono::duration<double>(transfer.request.idleTimeout)) {
    transfer.idledOut = true;
    return 1;
  }
  return 0;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) noexcept {
  static_cast<Transfer*>(user)->lastMoved = Clock::now();
  auto& headers = static_cast<Transfer*>(user)->response.headers;
  std::string_view line(data, size * count);
  try {
    if (line.starts_with("HTTP/")) {
      headers.clear();  // a new response (after an interim one) starts
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      auto value = line.substr(colon + 1);
      const auto first = value.find_first_not_of(" \t\r\n");
      value = first == std::string_view::npos
                  ? std::string_view{}
                  : value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
      headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
  } catch (...) {
    return 0;
  }
  return size * count;
}

// The callback hands the answer on; whatever it throws ends here, never the worker (and the host app).
void answer(const HttpSession::Callback& done, HttpResponse response) noexcept {
  try {
    if (done) done(std::move(response));
  } catch (...) {
  }
}

bool configure(Transfer& transfer) {
  CURL* easy = transfer.easy;
  const HttpRequest& request = transfer.request;
  for (const auto& [name, value] : request.headers) {
    transfer.headerList = curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
  }
  // A body above curl's threshold would otherwise wait for "100 Continue" first.
  transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");

  transfer.maxBodyBytes = TarvikSettings::maxAnswerBytes();
  const auto milliseconds = [](double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); };
  const long idleMs = milliseconds(request.idleTimeout);
  const char* protocols = serviceIsOnLoopback() ? "https,http" : "https";
  bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  ok = ok &&
       curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(idleMs, kConnectTimeoutMs)) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeLimit)) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
  ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
  if (request.body) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                static_cast<curl_off_t>(request.body->size())) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data()) == CURLE_OK;
  }
  if (request.method == "GET" && !request.body) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
  } else if (request.method != "POST" || !request.body) {
    ok = ok && curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str()) == CURLE_OK;
  }
  return ok;
}

}  // namespace

HttpSession& HttpSession::shared() {
  static HttpSession session;
  return session;
}

HttpSession::HttpSession() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
  worker_ = std::thread([this] { work(); });
}

HttpSession::~HttpSession() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

void HttpSession::send(HttpRequest request, Callback done) {
  ++outstanding_;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(request), [this, done = std::move(done)](HttpResponse response) {
                          // Counted as ended even when the callback throws.
                          struct Ended {
                            std::atomic<std::size_t>& count;
                            ~Ended() { --count; }
                          } ended{outstanding_};
                          done(std::move(response));
                        }});
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpSession::work() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Transfer>> inFlight;

  const auto finish = [&](Transfer* transfer) {
    curl_multi_remove_handle(multi, transfer->easy);
    auto owned =
        std::find_if(inFlight.begin(), inFlight.end(), [&](const auto& t) { return t.get() == transfer; });
    std::unique_ptr<Transfer> done = std::move(*owned);
    inFlight.erase(owned);
    answer(done->done, std::move(done->response));
  };

  for (;;) {
    std::deque<Pending> incoming;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      incoming.swap(pending_);
    }
    for (auto& pending : incoming) {
      std::unique_ptr<Transfer> transfer;
      try {
        transfer = std::make_unique<Transfer>();
        transfer->request = std::move(pending.request);
        transfer->done = std::move(pending.done);
        transfer->easy = curl_easy_init();
        inFlight.reserve(inFlight.size() + 1);  // so that nothing can throw once curl holds the handle
        if (transfer->easy && configure(*transfer) &&
            curl_multi_add_handle(multi, transfer->easy) == CURLM_OK) {
          inFlight.push_back(std::move(transfer));
          continue;
        }
      } catch (...) {
        // Out of memory while setting the exchange up: it fails like one libcurl could not start.
      }
      HttpResponse failed;
      failed.error = urlError(URLErrorCode::unknown);
      answer(transfer ? transfer->done : pending.done, std::move(failed));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      const CURLcode result = message->data.result;
      if (result == CURLE_OK || transfer->response.bodyRefused) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->response.statusCode);
        if (transfer->response.bodyRefused) std::string().swap(transfer->response.body);
      } else {
        transfer->response = HttpResponse{};
        transfer->response.error = transfer->idledOut ? urlError(URLErrorCode::timedOut) : errorFor(result);
      }
      finish(transfer);
    }
    // While exchanges run, turn often enough that the idle limit is kept to a fraction of a second.
    curl_multi_poll(multi, nullptr, 0, inFlight.empty() ? 1000 : 100, nullptr);
  }

  for (auto& transfer : inFlight) curl_multi_remove_handle(multi, transfer->easy);
}

}  // namespace tarvik::network
