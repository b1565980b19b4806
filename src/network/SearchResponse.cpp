/*
 * Turns a parsed solution-search root into FAQ articles. The root must be a list of objects. Each
 * element is either read as one article with its complete solutions, or taken as the query element
 * that updates the analytics query id. The helpers check that a member is a string before any
 * `get`, so reading a complete element cannot throw on a wrong type.
 */
#include "network/SearchResponse.h"

#include <algorithm>
#include <iostream>

#include "network/AnalyticsManager.h"
#include "network/ResponseClassifier.h"
#include "tarvik/platform/URLRequest.h"

namespace tarvik::network {
namespace {

bool isListOfObjects(const Json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_object(); });
}

bool isText(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string();
}

std::optional<Solution> readSolution(const Json& object) {
  // A solution needs text "id" and "content" and a metadata object with text "title" and "url"; a
  // missing or non-text member drops only this solution, not its article.
  if (!isText(object, "id") || !isText(object, "content")) return std::nullopt;
  const auto metadata = object.find("metadata");
  if (metadata == object.end() || !metadata->is_object()) return std::nullopt;
  if (!isText(*metadata, "title") || !isText(*metadata, "url")) return std::nullopt;

  Solution solution;
  solution.id = object.at("id").get<std::string>();
  solution.details = object.at("content").get<std::string>();
  solution.title = metadata->at("title").get<std::string>();
  // Without a text "subtitle", the title doubles as the subtitle.
  solution.subTitle =
      isText(*metadata, "subtitle") ? metadata->at("subtitle").get<std::string>() : solution.title;
  // titleUrl is set only when the url text makes a request; otherwise it keeps its default.
  if (auto link = platform::URLRequest::make(metadata->at("url").get<std::string>()))
    solution.titleUrl = link->url;
  return solution;
}

}  // namespace

Result<std::vector<FAQ>> parseFAQDetails(const Json& response) {
  if (!isListOfObjects(response)) {
    std::cout << "response not in JSONArr format" << std::endl;
    return Result<std::vector<FAQ>>::Failure(
        NetworkManagerErrorType::JSONSerializationError{kUnexpectedJSONShapeCode});
  }
  std::vector<FAQ> articles;
  for (const Json& element : response) {
    const auto solutions = element.find("solutions");
    // Each element that isn't a complete article sets the query id, so when there are several such
    // elements, the last one's value, or none, is what remains.
    if (!isText(element, "title") || !isText(element, "resource_id") || solutions == element.end() ||
        !isListOfObjects(*solutions)) {
      // A blank id is no id.
      std::optional<std::string> queryId;
      if (isText(element, "queryId") && !element.at("queryId").get_ref<const std::string&>().empty())
        queryId = element.at("queryId").get<std::string>();
      AnalyticsManager::setQueryId(std::move(queryId));
      continue;
    }
    FAQ article{element.at("resource_id").get<std::string>(), element.at("title").get<std::string>(), {}};
    for (const Json& object : *solutions) {
      if (auto solution = readSolution(object)) article.solutions.push_back(std::move(*solution));
    }
    articles.push_back(std::move(article));
  }
  return Result<std::vector<FAQ>>::Success(std::move(articles));
}

}  // namespace tarvik::network
