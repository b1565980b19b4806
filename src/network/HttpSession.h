#pragma once

#include <atomic>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "network/HttpExchange.h"

namespace tarvik::network {

// The HTTP client's process-wide session: one worker thread drives every exchange through one libcurl
// multi handle, so connections to the service are reused, and at most six are open to one host at once
// (further exchanges wait for a free one). Safe to call from any thread.
//
// Every exchange verifies TLS, follows no redirect (the API key header must never reach another host),
// speaks https only (http too while the service base URL setting names a loopback host), and has a
// connect timeout, an idle limit (nothing moved either way) and an overall time limit. Nothing about a
// request or an answer is ever logged.
class HttpSession {
 public:
  using Callback = std::function<void(HttpResponse)>;

  [[nodiscard]] static HttpSession& shared();

  // Starts the exchange; `done` runs once, on the worker thread, with the answer or the failure (an answer
  // body longer than the answer size setting is dropped, see `HttpResponse::bodyRefused`). Whatever `done`
  // throws is dropped there. Exchanges still running when the process ends are dropped unanswered.
  void send(HttpRequest request, Callback done);
  // Exchanges sent whose callback has not run yet (tests wait for none before they end).
  [[nodiscard]] std::size_t outstandingExchanges() const { return outstanding_.load(); }

  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;
  ~HttpSession();

 private:
  struct Pending {
    HttpRequest request;
    Callback done;
  };
  HttpSession();
  void work();

  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::atomic<std::size_t> outstanding_{0};
  std::thread worker_;
};

}  // namespace tarvik::network
