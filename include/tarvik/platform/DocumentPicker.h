/*
 * Declares two presented controllers for choosing documents, and the delegate interfaces they
 * report to. A source menu answers a person's choice of source by giving its delegate a picker to
 * present. That picker then reports a picked URL, or a cancel, to its own delegate. Each
 * controller keeps the document types and mode it was built with, and holds its delegate weakly,
 * so whoever sets the delegate must keep it alive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

class DocumentPickerViewController;
class DocumentMenuViewController;

enum class DocumentPickerMode { import, open };

class DocumentPickerDelegate {
 public:
  virtual ~DocumentPickerDelegate() = default;
  virtual void documentPickerDidPick(DocumentPickerViewController& picker, const std::string& url) = 0;
  // Handling a cancel is optional, since the default body does nothing.
  virtual void documentPickerWasCancelled(DocumentPickerViewController& /*picker*/) {}
};

// The platform's document picker: the person's choice (drivers: pickDocument()) goes to the delegate.
class DocumentPickerViewController : public ViewController {
 public:
  DocumentPickerViewController(std::vector<std::string> documentTypes, DocumentPickerMode mode)
      : documentTypes(std::move(documentTypes)), mode(mode) {}

  std::vector<std::string> documentTypes;
  DocumentPickerMode mode;
  // A weak reference does not keep the delegate alive. A delegate owned by nothing else is
  // therefore already gone when a pick or cancel comes.
  std::weak_ptr<DocumentPickerDelegate> delegate;

  void pick(const std::string& url);
  void cancel();

  [[nodiscard]] std::string className() const override { return "DocumentPickerViewController"; }
};

class DocumentMenuDelegate {
 public:
  virtual ~DocumentMenuDelegate() = default;
  virtual void documentMenuDidPickDocumentPicker(
      DocumentMenuViewController& menu, const std::shared_ptr<DocumentPickerViewController>& picker) = 0;
};

// The menu of document sources: choosing one (chooseSource()) hands its picker to the delegate, which
// presents it.
class DocumentMenuViewController : public ViewController {
 public:
  DocumentMenuViewController(std::vector<std::string> documentTypes, DocumentPickerMode mode)
      : documentTypes(std::move(documentTypes)), mode(mode) {}

  std::vector<std::string> documentTypes;
  DocumentPickerMode mode;
  // This is weak for the same reason as the picker's delegate, so the menu never owns the object
  // that presents its picker.
  std::weak_ptr<DocumentMenuDelegate> delegate;

  void chooseSource();

  [[nodiscard]] std::string className() const override { return "DocumentMenuViewController"; }
};

}  // namespace tarvik::platform
