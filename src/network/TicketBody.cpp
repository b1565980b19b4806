#include "network/TicketBody.h"

#include <algorithm>
#include <set>

#include "sdk/Constants.h"

namespace tarvik::network {
namespace {

using form::PropertyType;

// The answer of one selected field, or nothing when the field has none to send.
std::optional<Json> answer(const form::Property& property, EnvironmentMode envMode) {
  switch (*property.propertyType) {
    case PropertyType::Dropdown: {
      const auto chosen = std::find_if(property.dropDownItems.begin(), property.dropDownItems.end(),
                                       [](const form::DropdownItem& item) { return item.isSelected; });
      if (chosen == property.dropDownItems.end() || !chosen->const_) return std::nullopt;
      return Json(*chosen->const_);
    }
    case PropertyType::TextDescription:
      if (!property.value) return std::nullopt;
      return Json(envMode == EnvironmentMode::Development ? *property.value + kDevelopmentTicketMarker
                                                          : *property.value);
    case PropertyType::Boolean:
      return Json(property.booleanValue);
    case PropertyType::Email:
    case PropertyType::Subject:
    case PropertyType::Attachment:
    case PropertyType::Others:
      break;
  }
  if (!property.value) return std::nullopt;
  return Json(*property.value);
}

// The media type, "/", and the text after the file name's last dot (the whole name when it has none).
std::string contentType(const form::Attachment& attachment) {
  const auto dot = attachment.fileName.rfind('.');
  const std::string extension =
      dot == std::string::npos ? attachment.fileName : attachment.fileName.substr(dot + 1);
  return std::string(form::rawValue(attachment.mediaType)) + "/" + extension;
}

}  // namespace

Json makeTicketBody(const std::vector<form::Property>& properties,
                    const std::vector<std::string>& allPropertyList, const Context& initialContext,
                    const std::vector<form::Attachment>& attachments,
                    const std::optional<std::string>& captcha, EnvironmentMode envMode) {
  Json body = Json::object();
  Json answers = Json::object();
  std::set<std::string> passedNames;
  for (const form::Property& property : properties) {
    if (property.name) passedNames.insert(*property.name);
    if (!property.propertyType || !property.name || !property.isSelected) continue;
    if (auto value = answer(property, envMode)) answers[*property.name] = std::move(*value);
  }

  const bool hasContext = initialContext.is_object();
  if (hasContext && initialContext.contains(Constants::tags))
    body["tags"] = initialContext.at(Constants::tags);
  for (const std::string& name : allPropertyList) {
    if (hasContext && !passedNames.contains(name) && initialContext.contains(name)) {
      answers[name] = initialContext.at(name);
    }
  }
  body["properties"] = std::move(answers);

  Json files = Json::array();
  for (const form::Attachment& attachment : attachments) {
    files.push_back({{"filename", attachment.fileName},
                     {"content_base64", attachment.base64String ? *attachment.base64String : std::string()},
                     {"content_type", contentType(attachment)}});
  }
  body["attachments"] = std::move(files);
  if (captcha) body["captcha"] = *captcha;
  return body;
}

}  // namespace tarvik::network
