#pragma once

#include <string>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Color.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/TextView.h"

namespace tarvik::views {

// The border of a text that failed its check.
inline constexpr platform::Color kInvalidBorderColor{1, 0, 0, 1};

// The mark of a checked text: a tick when it passed, a cross when it did not. Returns the border colour
// that goes with it.
inline platform::Color showValidationMark(platform::ImageView& mark, bool valid) {
  mark.image = getImage(valid ? Constants::tickIconName : Constants::crossIconName);
  mark.hidden = false;
  return valid ? Constants::borderColor : kInvalidBorderColor;
}

// Text inputs take a face of the family only when the platform has it.
template <class Input>
void applyInputFont(Input& input, const std::string& familyName, double size, FontType type) {
  if (auto font = getFont(familyName, size, type)) input.font = *font;
}

}  // namespace tarvik::views
