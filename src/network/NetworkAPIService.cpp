#include "network/NetworkAPIService.h"

#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTask.h"
#include "sdk/Constants.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::network {

const std::string& kNetworkConnectionOffline() {
  static const std::string text = Constants::offlineError();
  return text;
}

NetworkManagerErrorType offlineError() {
  return NetworkManagerErrorType::ConnectionError{
      ErrorObject{Constants::connectionError(), kConnectionErrorCode,
                  Json{{"errorMessage", kNetworkConnectionOffline()}}}};
}

void NetworkAPIService::prepareResource(APIResource&) const {}

APIResource NetworkAPIService::resource() const {
  APIResource resource;
  resource.method = method();
  resource.url = std::make_shared<URLRepository>(endPoint());
  prepareResource(resource);
  return resource;
}

void NetworkAPIService::request(ServiceCompletion completion) const {
  if (!completion) return;
  auto& main = platform::MainQueue::main();
  if (!NetworkReachabilityStatus::checkIfInternetExists()) {
    main.async([completion = std::move(completion)] { completion(Result<Json>::Failure(offlineError())); });
    return;
  }
  NetworkClient::request(resource())
      ->completion([completion = std::move(completion), &main](const std::shared_ptr<NetworkTask>&,
                                                               Result<Json> outcome) {
        // Moved, never copied: an answer is handed on whole, once.
        main.async([completion, outcome = std::move(outcome)]() mutable { completion(std::move(outcome)); });
      });
}

void NetworkAPIService::requestAnswer(std::function<void(HttpResponse)> onAnswer) const {
  if (!onAnswer) return;
  if (!NetworkReachabilityStatus::checkIfInternetExists()) {
    HttpResponse offline;
    offline.error = offlineError().as<NetworkManagerErrorType::ConnectionError>()->connectionError;
    onAnswer(std::move(offline));
    return;
  }
  NetworkClient::request(resource())
      ->responseCompletion(
          [onAnswer = std::move(onAnswer)](const std::shared_ptr<NetworkTask>&, HttpResponse response) {
            onAnswer(std::move(response));
          });
}

}  // namespace tarvik::network
