#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tarvik/platform/Color.h"
#include "tarvik/platform/Font.h"

namespace tarvik::platform {

enum class UnderlineStyle { none = 0, single = 1 };

// Attributes of a run of text. Only the ones that are set count as attributes.
struct TextAttributes {
  std::optional<Font> font;
  std::optional<Color> foregroundColor;
  UnderlineStyle underlineStyle = UnderlineStyle::none;
  std::optional<std::string> link;

  [[nodiscard]] std::size_t count() const {
    return (font ? 1 : 0) + (foregroundColor ? 1 : 0) + (underlineStyle != UnderlineStyle::none ? 1 : 0) +
           (link ? 1 : 0);
  }
  friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// A text whose attributes cover all of it: the library never styles part of a text, so a text is one
// run and "its full length" needs no counting in any unit.
struct AttributedString {
  std::string string;
  TextAttributes attributes;

  friend bool operator==(const AttributedString&, const AttributedString&) = default;
};

}  // namespace tarvik::platform
