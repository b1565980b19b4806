#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvik::network {

// One solution of a found article.
struct Solution {
  std::string id;
  std::string title;
  std::optional<std::string> subTitle;  // the title when the service gave none
  std::string details;                  // the solution's HTML fragment
  std::optional<std::string> titleUrl;  // nothing when the link is no URL

  friend bool operator==(const Solution&, const Solution&) = default;
};

// One article found by a solution search.
struct FAQ {
  std::string resourceId;
  std::string title;
  std::vector<Solution> solutions;

  friend bool operator==(const FAQ&, const FAQ&) = default;
};

}  // namespace tarvik::network
