/*
 * Builds the attachments row in code: instantiateFromNib makes attachmentLimit fixed file lines
 * and wires each cross button, by its tag, to crossBtnAction and the add button to
 * attachmentAction, both of which only forward to the delegate. setAttachments and
 * setShowSizeLimitWarning only set texts and hidden flags and ask for layout. layoutSubviews
 * stacks the visible lines under the title, and fittingHeight adds up the same fixed heights, so a
 * change to one needs the same change in the other.
 */
#include "views/cells/AttachmentCell.h"

#include <algorithm>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

// Sizes in points shared by layoutSubviews and fittingHeight.
constexpr double kMargin = 15;
constexpr double kTitleTop = 8;
constexpr double kTitleHeight = 16;
constexpr double kLineHeight = 36;
constexpr double kButtonHeight = 44;
constexpr double kWarningHeight = 16;
constexpr double kCrossSide = 24;
const std::string kCrossIconName = "icn_cross";
const std::string kAttachmentIconName = "icn_attachment";

}  // namespace

std::shared_ptr<platform::View> AttachmentCell::instantiateFromNib() {
  // The starting frame is replaced by the table's layout.
  auto cell = std::make_shared<AttachmentCell>(platform::Rect(0, 0, 320, 120));
  cell->containerView = std::make_shared<platform::View>();
  cell->titleLabel = std::make_shared<platform::Label>();
  cell->titleLabel->textColor = Constants::fontColor;
  cell->attachmentBtn = std::make_shared<platform::Button>();
  cell->sizeLimitLabel = std::make_shared<platform::Label>();
  cell->sizeLimitLabel->textColor = platform::Color{1, 0, 0, 1};
  cell->contentView()->addSubview(cell->containerView);
  cell->contentView()->addSubview(cell->sizeLimitLabel);
  cell->containerView->addSubview(cell->titleLabel);
  // The button keeps its action and the cell keeps the button, so the action holds the cell and
  // the button weakly to avoid a cycle.
  std::weak_ptr<AttachmentCell> weak = cell;
  for (int line = 0; line < attachmentLimit; ++line) {
    auto container = std::make_shared<platform::View>();
    auto label = std::make_shared<platform::Label>();
    auto cross = std::make_shared<platform::Button>();
    // The tag is the line index crossBtnAction reads back.
    cross->tag = line;
    std::weak_ptr<platform::Button> sender = cross;
    cross->addAction(platform::ControlEvent::touchUpInside, [weak, sender] {
      auto row = weak.lock();
      auto button = sender.lock();
      if (row && button) row->crossBtnAction(*button);
    });
    container->addSubview(label);
    container->addSubview(cross);
    cell->containerView->addSubview(container);
    cell->attachmentContainerViews.push_back(container);
    cell->attachmentLabels.push_back(label);
    cell->crossBtns.push_back(cross);
  }
  cell->containerView->addSubview(cell->attachmentBtn);
  cell->attachmentBtn->addTarget(cell.get(), &AttachmentCell::attachmentAction,
                                 platform::ControlEvent::touchUpInside);
  return cell;
}

void AttachmentCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  containerView->layer.borderWidth = 1;
  containerView->layer.borderColor = Constants::borderColor;
  sizeLimitLabel->setText(Constants::sizeLimitText());
  attachmentBtn->setTitle(Constants::addFile());
  initialSetup();
}

void AttachmentCell::initialSetup() {
  // Also used by setAttachments for an empty list, so an emptied row looks like a new one.
  for (const auto& line : attachmentContainerViews) line->hidden = true;
  const auto cross = getImage(kCrossIconName);
  for (const auto& button : crossBtns) button->setImage(cross);
  sizeLimitLabel->hidden = true;
  setNeedsLayout();
}

void AttachmentCell::setAttachments(std::vector<form::Attachment> attachments) {
  attachments_ = std::move(attachments);
  // From the limit on the button stays closed, also for a list longer than the lines can show.
  const bool full = attachments_.size() >= static_cast<std::size_t>(attachmentLimit);
  attachmentBtn->setTitle(full ? Constants::cannotAddMoreAttachments() : Constants::addFile());
  attachmentBtn->setEnabled(!full);
  attachmentBtn->setImage(full ? nullptr : getImage(kAttachmentIconName));
  if (attachments_.empty()) {
    initialSetup();
    return;
  }
  // The smallest of the line and label counts and the file count: with 7 files and 5 lines, 5 are
  // shown.
  const auto shown = static_cast<std::size_t>(shownLineCount());
  for (std::size_t line = 0; line < attachmentContainerViews.size(); ++line) {
    if (line < shown) {
      const auto& file = attachments_[line];
      attachmentLabels[line]->setText(file.fileName + " " + file.sizeStr);
    }
    attachmentContainerViews[line]->hidden = line >= shown;
  }
  setNeedsLayout();
}

void AttachmentCell::setShowSizeLimitWarning(bool show) {
  showSizeLimitWarning_ = show;
  sizeLimitLabel->hidden = !show;
  setNeedsLayout();
}

void AttachmentCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  // A null appearance falls back to a default one, so `appearance_` is never null.
  appearance_ = appearanceOrDefault(std::move(appearance));
  const auto& family = appearance_->fontFamilyName;
  applyFont(*titleLabel, family, 12, FontType::Medium);
  applyFont(*sizeLimitLabel, family, 12, FontType::Regular);
  // The button may have no title label yet; then its font is left alone.
  if (const auto& title = attachmentBtn->titleLabel()) applyFont(*title, family, 18, FontType::Regular);
  for (const auto& label : attachmentLabels) applyFont(*label, family, 16, FontType::Regular);
}

void AttachmentCell::crossBtnAction(const platform::View& sender) {
  // Keeps the row alive while the delegate runs, since removing a file may reload or drop the row.
  auto keep = shared_from_this();
  if (dynamic_cast<const platform::Button*>(&sender) == nullptr) return;
  const int index = sender.tag;
  // A tag past the list (a hidden line, or a list that has shrunk) asks for nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= attachments_.size()) return;
  if (auto owner = delegate.lock()) owner->removeAttachment(index);
}

void AttachmentCell::attachmentAction() {
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->attachmentBtnAction(attachmentBtn);
}

int AttachmentCell::shownLineCount() const {
  const auto lines =
      std::min({attachmentContainerViews.size(), attachmentLabels.size(), attachments_.size()});
  return static_cast<int>(lines);
}

void AttachmentCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const double width = bounds().width() - 2 * kMargin;
  double y = kTitleTop;
  titleLabel->setFrame(platform::Rect(10, y, width - 20, kTitleHeight));
  y += kTitleHeight + 4;
  for (std::size_t line = 0; line < attachmentContainerViews.size(); ++line) {
    const auto& container = attachmentContainerViews[line];
    container->setFrame(platform::Rect(0, y, width, kLineHeight));
    if (line < attachmentLabels.size()) {
      attachmentLabels[line]->setFrame(platform::Rect(10, 0, width - 30 - kCrossSide, kLineHeight));
    }
    if (line < crossBtns.size()) {
      crossBtns[line]->setFrame(
          platform::Rect(width - 10 - kCrossSide, (kLineHeight - kCrossSide) / 2, kCrossSide, kCrossSide));
    }
    // Hidden lines take no height, so the add button sits right under the last shown line.
    if (!container->hidden) y += kLineHeight;
  }
  attachmentBtn->setFrame(platform::Rect(10, y, width - 20, kButtonHeight));
  y += kButtonHeight;
  // The container's height is everything down to the button's bottom: 72 points plus 36 per shown
  // line.
  containerView->setFrame(platform::Rect(kMargin, 8, width, y));
  sizeLimitLabel->setFrame(platform::Rect(kMargin, containerView->frame().maxY() + 4, width, kWarningHeight));
}

double AttachmentCell::fittingHeight() const {
  // 8 + 8 + 16 + 4 + 44 + 8 = 88 points; each shown line adds 36 and the warning 20. Two files
  // with the warning give 88 + 72 + 20 = 180.
  double height = 8 + kTitleTop + kTitleHeight + 4 + kButtonHeight + 8;
  for (const auto& line : attachmentContainerViews) {
    if (!line->hidden) height += kLineHeight;
  }
  if (!sizeLimitLabel->hidden) height += kWarningHeight + 4;
  return height;
}

}  // namespace tarvik::views
