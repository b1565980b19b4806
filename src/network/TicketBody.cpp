#include "network/TicketBody.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "network/JsonText.h"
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

// The compact JSON text of a value; bytes that are no UTF-8 become U+FFFD.
std::string jsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One attachment's members as written: its content is the shared encoded text itself, or its quoted and
// escaped form when it holds what JSON text must escape.
struct AttachmentText {
  std::string fileName;
  std::string_view content;
  std::optional<std::string> escapedContent;
  std::string contentType;
};

}  // namespace

std::string makeTicketBody(const std::vector<form::Property>& properties,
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

  // Everything but the attachments' content is small and written as JSON first; the content goes into
  // the final text as it is, unless it holds what JSON text must escape (never so for base64).
  const std::string head = jsonText(body);
  std::vector<AttachmentText> files;
  files.reserve(attachments.size());
  for (const form::Attachment& attachment : attachments) {
    static const std::string kNoContent;
    const std::string& content = attachment.base64String ? *attachment.base64String : kNoContent;
    files.push_back({.fileName = jsonText(attachment.fileName),
                     .content = content,
                     .escapedContent = isPlainJsonText(content)
                                           ? std::nullopt
                                           : std::optional<std::string>(jsonText(Json(content))),
                     .contentType = jsonText(contentType(attachment))});
  }
  const std::optional<std::string> token = captcha ? std::optional(jsonText(*captcha)) : std::nullopt;

  // The members in the order they are made, as the body's JSON object would write them.
  const auto write = [&](auto&& append) {
    append(std::string_view(head).substr(0, head.size() - 1));
    append(",\"attachments\":[");
    for (std::size_t at = 0; at < files.size(); ++at) {
      if (at > 0) append(",");
      append("{\"filename\":");
      append(files[at].fileName);
      append(",\"content_base64\":");
      if (files[at].escapedContent) {
        append(*files[at].escapedContent);
      } else {
        append("\"");
        append(files[at].content);
        append("\"");
      }
      append(",\"content_type\":");
      append(files[at].contentType);
      append("}");
    }
    append("]");
    if (token) {
      append(",\"captcha\":");
      append(*token);
    }
    append("}");
  };
  std::size_t size = 0;
  write([&size](std::string_view piece) { size += piece.size(); });
  std::string text;
  text.reserve(size);
  write([&text](std::string_view piece) { text.append(piece); });
  return text;
}

}  // namespace tarvik::network
