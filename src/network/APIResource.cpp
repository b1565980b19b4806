/*
 * Adders that write into the request's parameter, file and header maps.
 */
#include "network/APIResource.h"

#include "sdk/DictionaryExtensions.h"

namespace tarvik::network {

void APIResource::addParam(const std::string& key, Json value) {
  params[key] = std::move(value);
}

void APIResource::addParams(const Json& added) {
  merge(params, added);
}

void APIResource::addParams(Json&& added) {
  // A non-object argument adds nothing; a `params` that is no object is replaced by an empty
  // object before members go in.
  if (!added.is_object()) return;
  if (!params.is_object()) params = Json::object();
  for (auto it = added.begin(); it != added.end(); ++it) params[it.key()] = std::move(it.value());
}

void APIResource::addImageParams(const Files& files) {
  merge(imageParams, files);
}

void APIResource::addVideoParams(const Files& files) {
  merge(videoParams, files);
}

void APIResource::addHeader(const std::string& key, std::string value) {
  // A header already present takes the new value.
  headers.insert_or_assign(key, std::move(value));
}

void APIResource::addHeaders(const Headers& added) {
  merge(headers, added);
}

}  // namespace tarvik::network
