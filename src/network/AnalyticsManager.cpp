/*
 * Builds the default query parameters and device metadata once per manager; each event copies
 * them, merges the event's metadata and the process-wide query id, encodes the metadata, and hands
 * the query to the client service with a callback that ignores the result.
 */
#include "network/AnalyticsManager.h"

#include "network/Base64.h"
#include "tarvik/platform/Device.h"
#include "sdk/DeviceModel.h"
#include "sdk/DictionaryExtensions.h"

namespace tarvik::network {

AnalyticsManager::AnalyticsManager(std::string sessionIdentifier, EnvironmentMode environmentMode,
                                   std::shared_ptr<TarvikClientService> clientService)
    : clientService_(std::move(clientService)), sessionIdentifier_(std::move(sessionIdentifier)) {
  const auto& device = platform::Device::current();
  // With no vendor identifier the session identifier stands as the user identifier.
  userIdentifier_ = device.identifierForVendor().empty() ? sessionIdentifier_ : device.identifierForVendor();
  metadata_ = {{"mobile-sdk", true},
               {"mobile-device-model", rawValue(deviceType())},
               {"mobile-device-os-version", "iOS " + device.systemVersion()},
               {"sdk-platform", "iOS"},
               {"sdk-version", TARVIK_VERSION}};
  defaultParams_ = {
      {"channel", "ticket"},
      {"environment", rawValue(environmentMode)},
      {"user_identifier", userIdentifier_},
      {"session_identifier", sessionIdentifier_},
      {"org_id", clientService_ ? std::to_string(clientService_->organisationId()) : std::string()}};
}

void AnalyticsManager::sendEvent(const std::string& eventName, const Json& additionalMetadata) const {
  // Without a client service no event is sent at all.
  if (!clientService_) return;
  TarvikAPIService::QueryParams query = defaultParams_;
  Json eventMetadata = metadata_;
  merge(eventMetadata, additionalMetadata);
  // Merged after the extras, so the stored query id overrides an extra "queryId".
  if (const auto& id = queryId()) merge(eventMetadata, Json{{"queryId", *id}});
  // Indented JSON text with invalid UTF-8 replaced instead of throwing, then base64.
  query["metadata"] = base64Encode(eventMetadata.dump(2, ' ', false, Json::error_handler_t::replace));
  query["event"] = eventName;
  clientService_->sendEvent(std::move(query), [](const Result<std::string>&) {});
}

std::optional<std::string>& AnalyticsManager::queryIdStorage() {
  // One function-local static shared by every manager in the process, made on first use.
  static std::optional<std::string> queryId;
  return queryId;
}

const std::optional<std::string>& AnalyticsManager::queryId() {
  return queryIdStorage();
}

void AnalyticsManager::setQueryId(std::optional<std::string> queryId) {
  queryIdStorage() = std::move(queryId);
}

void AnalyticsManager::resetQueryId() {
  queryIdStorage().reset();
}

}  // namespace tarvik::network
