/*
 * Builds and checks the addresses the flow opens outside the app: a filtered tel: address, a test
 * for http or https links that have a host, and an open that runs only when URLRequest accepts the
 * text and the device can open it.
 */
#include "views/flow/ContactLinks.h"

#include <algorithm>
#include <cctype>

#include "tarvik/platform/Application.h"
#include "tarvik/platform/URLRequest.h"

namespace tarvik::views {

std::optional<std::string> telURL(const std::string& phoneNumber) {
  std::string kept;
  for (const char c : phoneNumber) {
    // The cast to unsigned char keeps std::isdigit defined for bytes above 127.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '*') {
      kept += c;
    } else if (c == '#') {
      kept += "%23";
    }
  }
  if (kept.empty()) return std::nullopt;
  return "tel:" + kept;
}

bool isWebLink(const std::string& link) {
  if (!platform::URLRequest::make(link)) return false;
  const auto separator = link.find("://");
  if (separator == std::string::npos) return false;
  std::string scheme = link.substr(0, separator);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme != "http" && scheme != "https") return false;
  // The host: what follows the scheme up to the path, query or fragment, without a user part or port.
  const auto rest = link.substr(separator + 3);
  auto authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  const auto host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                               : authority.substr(0, authority.find(':'));
  return !host.empty();
}

void openURLIfPossible(const std::string& url) {
  if (!platform::URLRequest::make(url)) return;
  auto& application = platform::Application::shared();
  if (application.canOpenURL(url)) application.open(url);
}

}  // namespace tarvik::views
