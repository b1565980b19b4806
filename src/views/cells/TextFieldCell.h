#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/form/PropertyType.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/TextField.h"
#include "views/cells/TextFieldCellDelegate.h"

namespace tarvik::views {

// The row of an e-mail, subject or other text field.
class TextFieldCell : public platform::TableViewCell, public platform::TextFieldDelegate {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> titleLabel;
  std::shared_ptr<platform::TextField> inputField;
  std::optional<platform::IndexPath> indexPath;
  std::optional<std::string> inputText;
  bool isMandatoryField = false;
  std::weak_ptr<TextFieldCellDelegate> delegate;

  void initialSetup();
  void setType(std::optional<form::PropertyType> type);
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void awakeFromNib() override;
  void textFieldDidBeginEditing(platform::TextField& field) override;
  void textFieldDidEndEditing(platform::TextField& field) override;

 private:
  void textChanged();
};

}  // namespace tarvik::views
