/*
 * Describes the ways a user can reach support. Free functions map each `ContactType` to a name,
 * description, button label, icon and event name. `SupportOption`'s constructor fills the
 * description, icon and button text from those functions. Subclass constructors then set the name,
 * and their longer overloads delegate first and overwrite the name and description afterwards.
 * `custom` falls through each switch to that function's fallback.
 */
#include "tarvik/SupportOption.h"

#include "sdk/Constants.h"

namespace tarvik {

std::optional<ContactType> contactTypeFromRaw(std::int64_t raw) {
  // Only 0 to 4 are cast: 5 or -1 give nullopt.
  if (raw < 0 || raw > 4) return std::nullopt;
  return static_cast<ContactType>(raw);
}

std::string stringValue(ContactType type) {
  switch (type) {
    case ContactType::email:
      return Constants::email();
    case ContactType::chat:
      return Constants::chat();
    case ContactType::community:
      return Constants::community();
    case ContactType::phone:
      return Constants::phone();
    case ContactType::custom:
      // `custom` leaves the switch and shares the "Support" fallback with any non-enumerator
      // value.
      break;
  }
  return "Support";
}

std::string description(ContactType type) {
  switch (type) {
    case ContactType::email:
      return Constants::emailDesc();
    case ContactType::chat:
      return Constants::chatDesc();
    case ContactType::community:
      return Constants::communityDesc();
    case ContactType::phone:
      return Constants::phoneDesc();
    case ContactType::custom:
      // `custom` has an empty description.
      break;
  }
  return {};
}

std::string buttonText(ContactType type) {
  switch (type) {
    case ContactType::email:
      // The two texts are joined with a single space.
      return Constants::email() + " " + Constants::now();
    case ContactType::chat:
      return Constants::chat() + " " + Constants::now();
    case ContactType::community:
      return Constants::ask() + " " + Constants::community();
    case ContactType::phone:
      return Constants::callNow();
    case ContactType::custom:
      break;
  }
  return "Support";
}

platform::ImagePtr image(ContactType type) {
  // This default is kept for `custom` and for any value that is not an enumerator.
  const char* name = "custom_contact";
  switch (type) {
    case ContactType::email:
      name = "icn_email";
      break;
    case ContactType::chat:
      name = "icn_chat";
      break;
    case ContactType::community:
      name = "icn_community";
      break;
    case ContactType::phone:
      name = "icn_phone";
      break;
    case ContactType::custom:
      break;
  }
  return platform::Image::named(name, Constants::resourceBundle().get());
}

std::string supportEventName(ContactType type) {
  switch (type) {
    case ContactType::email:
      return "ticket";
    case ContactType::chat:
      return "chat";
    case ContactType::community:
      return "link";
    case ContactType::phone:
      return "phone";
    case ContactType::custom:
      break;
  }
  return "custom";
}

SupportOption::SupportOption(ContactType kind)
    : type(kind), desc(description(kind)), icon(image(kind)), buttonText(tarvik::buttonText(kind)) {}

EmailOption::EmailOption() : SupportOption(ContactType::email) {
  name = Constants::email();
}
// Only the name changes; the description stays the email default.
EmailOption::EmailOption(std::string name) : SupportOption(ContactType::email) {
  this->name = std::move(name);
}
// Delegates first, so the description given here replaces the default one.
EmailOption::EmailOption(std::string name, std::string description) : EmailOption(std::move(name)) {
  desc = std::move(description);
}

PhoneCallOption::PhoneCallOption(std::string phoneNumber)
    : SupportOption(ContactType::phone), phoneNumber(std::move(phoneNumber)) {
  // This sets the default name; the three-argument overload overwrites it after delegating.
  name = Constants::phone();
}
PhoneCallOption::PhoneCallOption(std::string name, std::string description, std::string phoneNumber)
    : PhoneCallOption(std::move(phoneNumber)) {
  this->name = std::move(name);
  desc = std::move(description);
}

CommunityOption::CommunityOption(std::string communityLink)
    : SupportOption(ContactType::community), communityLink(std::move(communityLink)) {
  name = Constants::community();
}

ChatOption::ChatOption() : SupportOption(ContactType::chat) {
  name = Constants::chat();
}
// Delegates first, so the given name and description replace the chat defaults.
ChatOption::ChatOption(std::string name, std::string description) : ChatOption() {
  this->name = std::move(name);
  desc = std::move(description);
}

// A custom option gets an empty description, the "Support" button text and the "custom_contact"
// icon.
CustomContactOption::CustomContactOption(std::string name) : SupportOption(ContactType::custom) {
  this->name = std::move(name);
}
CustomContactOption::CustomContactOption(std::string name, std::string description)
    : CustomContactOption(std::move(name)) {
  desc = std::move(description);
}

}  // namespace tarvik
