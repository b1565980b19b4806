/*
 * Declares the kinds of contact option and the option objects that the host builds and the flow
 * shows and dispatches. The kind enum has free functions for its raw number, name, description,
 * button text, icon and analytics event name. Each option is held through the base class, which
 * carries the shown name, description, icon and button text. Phone and community options add the
 * number or link they need.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tarvik/platform/Image.h"

namespace tarvik {

// The kind of a contact option.
enum class ContactType : std::int64_t { email = 0, chat = 1, community = 2, phone = 3, custom = 4 };
// Gives the enum's underlying number: for example, rawValue(ContactType::phone) is 3.
[[nodiscard]] constexpr std::int64_t rawValue(ContactType type) {
  return static_cast<std::int64_t>(type);
}
[[nodiscard]] std::optional<ContactType> contactTypeFromRaw(std::int64_t raw);
[[nodiscard]] std::string stringValue(ContactType type);
[[nodiscard]] std::string description(ContactType type);
[[nodiscard]] std::string buttonText(ContactType type);
[[nodiscard]] platform::ImagePtr image(ContactType type);
// The kind's name in the "support_option_selected" event.
[[nodiscard]] std::string supportEventName(ContactType type);

// One way to reach support. The host builds the options; the flow shows and dispatches them.
class SupportOption {
 public:
  virtual ~SupportOption() = default;

  std::optional<std::string> name;
  ContactType type;
  std::string desc;
  platform::ImagePtr icon;
  std::string buttonText;

 protected:
  // The constructor is protected, so options are created only through a subclass, which passes its
  // kind here.
  explicit SupportOption(ContactType kind);
};

class EmailOption : public SupportOption {
 public:
  EmailOption();
  explicit EmailOption(std::string name);
  EmailOption(std::string name, std::string description);
};

class PhoneCallOption : public SupportOption {
 public:
  explicit PhoneCallOption(std::string phoneNumber);
  PhoneCallOption(std::string name, std::string description, std::string phoneNumber);
  std::optional<std::string> phoneNumber;
};

class CommunityOption : public SupportOption {
 public:
  explicit CommunityOption(std::string communityLink);
  std::optional<std::string> communityLink;
};

class ChatOption : public SupportOption {
 public:
  ChatOption();
  ChatOption(std::string name, std::string description);
};

class CustomContactOption : public SupportOption {
 public:
  explicit CustomContactOption(std::string name);
  CustomContactOption(std::string name, std::string description);
};

}  // namespace tarvik
