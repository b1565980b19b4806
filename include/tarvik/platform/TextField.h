/*
 * A single-line text input that joins Control with the shared TextInput editing flow. TextInput
 * drives begin, typing and end, and calls the protected delegate hooks below; the field answers
 * them from its TextFieldDelegate and sends its control events. The first-responder calls map
 * straight onto beginEditing, finishEditing and the editing flag, so holding the focus and editing
 * are one state.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/Control.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/TextAlignment.h"
#include "tarvik/platform/TextInput.h"

namespace tarvik::platform {

class TextField;

enum class KeyboardType { standard, emailAddress, numberPad, phonePad, url };
enum class AutocorrectionType { standard, no, yes };

// Every default answers true, so a delegate that overrides nothing lets the field begin, change,
// end and return freely.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField& /*field*/) { return true; }
  virtual void textFieldDidBeginEditing(TextField& /*field*/) {}
  // The range is in bytes of the UTF-8 text, on character boundaries.
  virtual bool textFieldShouldChangeCharacters(TextField& /*field*/, TextRange /*range*/,
                                               const std::string& /*replacement*/) {
    return true;
  }
  virtual bool textFieldShouldEndEditing(TextField& /*field*/) { return true; }
  virtual void textFieldDidEndEditing(TextField& /*field*/) {}
  virtual bool textFieldShouldReturn(TextField& /*field*/) { return true; }
};

// A single-line input. Besides its delegate it sends control events: editing-did-begin after
// did-begin, editing-changed after every applied edit (the field's "did change"), editing-did-end after
// did-end.
class TextField : public Control, public TextInput {
 public:
  using Control::Control;

  // Held weakly: the field does not keep its delegate alive.
  std::weak_ptr<TextFieldDelegate> delegate;
  std::optional<std::string> placeholder;
  KeyboardType keyboardType = KeyboardType::standard;
  AutocorrectionType autocorrectionType = AutocorrectionType::standard;
  std::optional<Font> font;
  Color textColor = Color::black();
  TextAlignment textAlignment = TextAlignment::natural;

  // The return key: asks the delegate, which usually makes the field resign.
  bool pressReturn();

  [[nodiscard]] bool canBecomeFirstResponder() const override { return acceptsEditing(); }
  bool becomeFirstResponder() override { return beginEditing(); }
  // With force, TextInput skips should-end.
  bool resignFirstResponder(bool force = false) override { return finishEditing(force); }
  [[nodiscard]] bool isFirstResponder() const override { return isEditing(); }

  [[nodiscard]] std::string kindName() const override { return "TextField"; }
  [[nodiscard]] std::string describeState() const override;

 protected:
  [[nodiscard]] View& inputView() override { return *this; }
  // Editing needs the field both enabled and taking user interaction, which also gates becoming
  // first responder.
  [[nodiscard]] bool acceptsEditing() const override { return isEnabled() && userInteractionEnabled; }
  bool delegateShouldBegin() override;
  void delegateDidBegin() override;
  bool delegateShouldChange(TextRange range, const std::string& replacement) override;
  void delegateDidChange() override;
  bool delegateShouldEnd() override;
  void delegateDidEnd() override;
};

}  // namespace tarvik::platform
