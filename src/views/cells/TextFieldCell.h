#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/form/PropertyType.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/Timer.h"
#include "views/cells/TextFieldCellDelegate.h"

namespace tarvik::views {

// The row of an e-mail, subject or other one-line field: a title, the field in a bordered box and a tick
// or cross once the text was validated (an e-mail address for `Email`, any non-blank text otherwise).
// The row keeps its own copy of the text and leaves storing it to its owner.
//
// Configure it in this order: `indexPath`, `inputText`, `isMandatoryField`, initialSetup(), setType()
// (which validates), `delegate`, setAppearance(), the title label's text.
class TextFieldCell : public platform::TableViewCell, public platform::TextFieldDelegate {
 public:
  // How long the person must pause before the text is validated.
  static constexpr double validationDelay = 0.7;

  using TableViewCell::TableViewCell;
  ~TextFieldCell() override;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  // The bordered box around the field; its border shows the result of a validation.
  std::shared_ptr<platform::View> containerView;
  std::shared_ptr<platform::Label> titleLabel;
  std::shared_ptr<platform::ImageView> tickImageView;
  std::shared_ptr<platform::TextField> inputField;

  std::weak_ptr<TextFieldCellDelegate> delegate;
  // Handed back with every report; assigning it does not validate.
  std::optional<platform::IndexPath> indexPath;
  // The row's copy of the text: set by the owner before initialSetup(), then the field's text after
  // every change and at the end of editing.
  std::optional<std::string> inputText;
  // When false, a validation returns the row to its initial look.
  bool isMandatoryField = true;

  [[nodiscard]] const std::optional<form::PropertyType>& type() const { return type_; }
  // Every assignment validates; `Email` also gives the field the e-mail keyboard without autocorrection.
  void setType(std::optional<form::PropertyType> type);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Every assignment sets the title's and the field's fonts (nothing: the default appearance).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // The initial look: the field shows `inputText`, no mark, the normal border.
  void initialSetup();
  // Checks the stored copy by the field's type. Without a copy, or on a row that is not mandatory, the
  // initial look; without a type, nothing changes.
  void validateText();

  void awakeFromNib() override;
  // A reused row starts from the standard keyboard: only an e-mail row asks for another.
  void prepareForReuse() override;
  // A touch on the row outside the field puts the keyboard away.
  void touchesBegan() override;

  bool textFieldShouldBeginEditing(platform::TextField& field) override;
  bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                       const std::string& replacement) override;
  void textFieldDidEndEditing(platform::TextField& field) override;
  bool textFieldShouldReturn(platform::TextField& field) override;

 private:
  void textFieldDidChange();
  void textFieldPausedEditing();
  void restartTimer();
  void stopTimer();

  std::optional<form::PropertyType> type_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
  bool isValid_ = false;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace tarvik::views
