/*
 * Keeps per-state titles, attributed titles, images and title colours in maps keyed by control
 * state. Storing an empty value removes the entry for that state. Reads go through forState, and
 * currentTitle and describeState report what the button shows in its present state.
 */
#include "tarvik/platform/Button.h"

#include "tarvik/platform/Quoted.h"

namespace tarvik::platform {
namespace {

// Sets the entry for the state, or erases it when no value is given.
template <class V>
void store(std::map<ControlState, V>& values, ControlState state, std::optional<V> value) {
  if (value) {
    values[state] = std::move(*value);
  } else {
    values.erase(state);
  }
}

}  // namespace

void Button::setTitle(std::optional<std::string> title, ControlState state) {
  store(titles_, state, std::move(title));
}

std::optional<std::string> Button::title(ControlState state) const {
  return forState(titles_, state);
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
  store(attributedTitles_, state, std::move(title));
}

std::optional<AttributedString> Button::attributedTitle(ControlState state) const {
  return forState(attributedTitles_, state);
}

void Button::setImage(ImagePtr image, ControlState state) {
  // A null image is stored as no value, so it erases the state's entry instead of keeping a null
  // pointer.
  store(images_, state, image ? std::optional<ImagePtr>(std::move(image)) : std::nullopt);
}

ImagePtr Button::image(ControlState state) const {
  return forState(images_, state).value_or(nullptr);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
  store(titleColors_, state, color);
}

std::optional<Color> Button::titleColor(ControlState state) const {
  return forState(titleColors_, state);
}

std::optional<std::string> Button::currentTitle() const {
  // For the same state, an attributed title wins over the plain one.
  if (auto attributed = attributedTitle(state())) return attributed->string;
  return title(state());
}

std::string Button::describeState() const {
  std::string out = quoted(currentTitle());
  if (auto shown = currentImage()) out += " image=" + shown->name;
  if (!isEnabled()) out += " disabled";
  if (isSelected()) out += " selected";
  return out;
}

}  // namespace tarvik::platform
