#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "network/Json.h"
#include "network/TarvikClientService.h"
#include "tarvik/Enums.h"

namespace tarvik::network {

// Sends the library's analytics events through one client, fire and forget. Every event is a GET of
// "pixels/track" with the default parameters, "event" and "metadata": the device, library and session
// facts plus the event's own, as base64 of JSON text. Main thread only.
class AnalyticsManager {
 public:
  AnalyticsManager(std::string sessionIdentifier, EnvironmentMode environmentMode,
                   std::shared_ptr<TarvikClientService> clientService);

  // Extra metadata replaces a default key of the same name for this event only; the last query id, when
  // there is one, replaces an extra "queryId". The answer and any failure are dropped.
  void sendEvent(const std::string& eventName, const Json& additionalMetadata = Json::object()) const;

  [[nodiscard]] const std::shared_ptr<TarvikClientService>& clientService() const { return clientService_; }
  [[nodiscard]] const std::string& userIdentifier() const { return userIdentifier_; }
  [[nodiscard]] const std::string& sessionIdentifier() const { return sessionIdentifier_; }
  [[nodiscard]] const TarvikAPIService::QueryParams& defaultParams() const { return defaultParams_; }
  [[nodiscard]] const Json& metadata() const { return metadata_; }

  // The id of the last solution search ("x-query-id"), process-wide: written by the search answer's
  // reader, carried by every later event; never reset while the process runs (tests reset it).
  [[nodiscard]] static const std::optional<std::string>& queryId();
  static void setQueryId(std::optional<std::string> queryId);
  static void resetQueryId();

 private:
  static std::optional<std::string>& queryIdStorage();

  std::shared_ptr<TarvikClientService> clientService_;
  std::string userIdentifier_;
  std::string sessionIdentifier_;
  TarvikAPIService::QueryParams defaultParams_;
  Json metadata_;
};

}  // namespace tarvik::network
