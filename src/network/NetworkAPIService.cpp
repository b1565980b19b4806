/*
 * Turns a service call description into a request and hands its outcome back. resource() starts
 * from the subclass's method() and endPoint() and lets prepareResource fill in the rest, or
 * handOverResource when called on an rvalue. request and requestAnswer give send or sendForAnswer
 * a lambda that builds the description lazily, so nothing is built while the device is offline.
 * send moves every outcome onto the main queue, while sendForAnswer calls back on whatever thread
 * delivers.
 */
#include "network/NetworkAPIService.h"

#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTask.h"
#include "sdk/Constants.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::network {

// Built from Constants on the first call and kept for the program's life; a function-local static
// is initialized once even when threads race.
const std::string& kNetworkConnectionOffline() {
  static const std::string text = Constants::offlineError();
  return text;
}

NetworkManagerErrorType offlineError() {
  return NetworkManagerErrorType::ConnectionError{
      ErrorObject{Constants::connectionError(), kConnectionErrorCode,
                  Json{{"errorMessage", kNetworkConnectionOffline()}}}};
}

// The default adds nothing, so the description keeps only its method and URL.
void NetworkAPIService::prepareResource(APIResource&) const {}

// The default moves nothing and just calls prepareResource, so a subclass that overrides only
// prepareResource serves both kinds of call.
void NetworkAPIService::handOverResource(APIResource& resource) {
  prepareResource(resource);
}

APIResource NetworkAPIService::blankResource() const {
  APIResource resource;
  resource.method = method();
  resource.url = std::make_shared<URLRepository>(endPoint());
  return resource;
}

APIResource NetworkAPIService::resource() const& {
  APIResource resource = blankResource();
  prepareResource(resource);
  return resource;
}

APIResource NetworkAPIService::resource() && {
  APIResource resource = blankResource();
  // handOverResource may move the service's own parameters into the description, so the service
  // should not serve another call afterwards.
  handOverResource(resource);
  return resource;
}

void NetworkAPIService::request(ServiceCompletion completion) const& {
  // The lambda captures this; send calls it before returning, so the service only has to live
  // through this call.
  send([this] { return resource(); }, std::move(completion));
}

void NetworkAPIService::request(ServiceCompletion completion) && {
  send([this] { return std::move(*this).resource(); }, std::move(completion));
}

template <class MakeResource>
void NetworkAPIService::send(MakeResource&& makeResource, ServiceCompletion completion) {
  // Checked before reachability: without a completion nothing is built, sent or queued.
  if (!completion) return;
  auto& main = platform::MainQueue::main();
  if (!NetworkReachabilityStatus::checkIfInternetExists()) {
    // Even offline, the completion is queued rather than called, so it always runs after request
    // has returned.
    main.async([completion = std::move(completion)] { completion(Result<Json>::Failure(offlineError())); });
    return;
  }
  NetworkClient::request(makeResource())
      ->completion([completion = std::move(completion), &main](const std::shared_ptr<NetworkTask>&,
                                                               Result<Json> outcome) {
        // Moved, never copied: an answer is handed on whole, once.
        main.async([completion, outcome = std::move(outcome)]() mutable { completion(std::move(outcome)); });
      });
}

void NetworkAPIService::requestAnswer(std::function<void(HttpResponse)> onAnswer) const& {
  sendForAnswer([this] { return resource(); }, std::move(onAnswer));
}

void NetworkAPIService::requestAnswer(std::function<void(HttpResponse)> onAnswer) && {
  sendForAnswer([this] { return std::move(*this).resource(); }, std::move(onAnswer));
}

template <class MakeResource>
void NetworkAPIService::sendForAnswer(MakeResource&& makeResource,
                                      std::function<void(HttpResponse)> onAnswer) {
  if (!onAnswer) return;
  if (!NetworkReachabilityStatus::checkIfInternetExists()) {
    HttpResponse offline;
    // offlineError always makes the ConnectionError case, so the pointer returned by as is
    // non-null here.
    offline.error = offlineError().as<NetworkManagerErrorType::ConnectionError>()->connectionError;
    onAnswer(std::move(offline));
    return;
  }
  NetworkClient::request(makeResource())
      ->responseCompletion(
          [onAnswer = std::move(onAnswer)](const std::shared_ptr<NetworkTask>&, HttpResponse response) {
            // Called on the delivering thread, with no hop to the main queue.
            onAnswer(std::move(response));
          });
}

}  // namespace tarvik::network
