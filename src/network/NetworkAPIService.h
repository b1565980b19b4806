#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "network/APIResource.h"
#include "network/HttpExchange.h"
#include "network/Json.h"
#include "network/NetworkClientMethod.h"
#include "network/Result.h"

namespace tarvik::network {

// The completion of one call: the decoded answer or the error, exactly once, on the main queue.
using ServiceCompletion = std::function<void(Result<Json>)>;

// The code of the offline refusal (the platform's "not connected to the internet").
inline constexpr std::int64_t kConnectionErrorCode = -1009;
// The offline text shown to the user.
[[nodiscard]] const std::string& kNetworkConnectionOffline();
// The error of a call refused because the device is offline.
[[nodiscard]] NetworkManagerErrorType offlineError();

// A service call description: its method, its path below the API version and how it fills in its request.
class NetworkAPIService {
 public:
  virtual ~NetworkAPIService() = default;

  [[nodiscard]] virtual NetworkClientMethod method() const = 0;
  [[nodiscard]] virtual std::string endPoint() const = 0;
  // Adds headers, body parameters or query strings to the description.
  virtual void prepareResource(APIResource& resource) const;
  // The same for a call made once: the body parameters may be moved over rather than copied (a ticket's
  // body can be megabytes). By default `prepareResource`.
  virtual void handOverResource(APIResource& resource);

  // A fresh description: the defaults, the call's method, a new URL builder for its path, then
  // `prepareResource` (`handOverResource` for a call made once).
  [[nodiscard]] APIResource resource() const&;
  [[nodiscard]] APIResource resource() &&;
  // Runs the call. Offline, nothing is built or sent and the completion gets the offline error. The
  // completion always runs on the main queue, after this has returned. No completion: nothing happens.
  void request(ServiceCompletion completion) const&;
  void request(ServiceCompletion completion) &&;
  // Runs the call for a caller that reads the answer itself: `onAnswer` gets the answer as it came, or a
  // response that carries only the failure (offline: the offline error, at once, on this thread; else
  // on the transport's worker). It must not touch main-thread state.
  void requestAnswer(std::function<void(HttpResponse)> onAnswer) const&;
  void requestAnswer(std::function<void(HttpResponse)> onAnswer) &&;

 private:
  [[nodiscard]] APIResource blankResource() const;
  template <class MakeResource>
  static void send(MakeResource&& makeResource, ServiceCompletion completion);
  template <class MakeResource>
  static void sendForAnswer(MakeResource&& makeResource, std::function<void(HttpResponse)> onAnswer);
};

}  // namespace tarvik::network
