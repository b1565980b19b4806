#include "network/NetworkAPIService.h"

#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTask.h"
#include "tarvik/platform/MainQueue.h"
#include "sdk/Constants.h"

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
        main.async([completion, outcome = std::move(outcome)] { completion(outcome); });
      });
}

}  // namespace tarvik::network
