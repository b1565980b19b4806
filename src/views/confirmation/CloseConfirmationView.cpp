/*
 * Builds the closing overlay in code, fills its texts when the nib is awoken and starts a
 * repeating one-second countdown. Done, the back link and the countdown's end all funnel into a
 * single report to the delegate, guarded by reported_. The view holds the timer weakly while the
 * timer's block holds the view strongly, so the overlay lives until invalidateTimer stops the
 * countdown. setAppearance, setMenuType and setEmail only restyle or refill views that the factory
 * has already built.
 */
#include "views/confirmation/CloseConfirmationView.h"

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Font.h"

namespace tarvik::views {
namespace {

constexpr double kWidth = 375;
constexpr double kHeight = 667;
// Seconds between countdown ticks.
constexpr double kCountdownInterval = 1.0;

std::shared_ptr<platform::Label> label(platform::Rect frame, int lines = 1) {
  auto made = std::make_shared<platform::Label>(frame);
  made->numberOfLines = lines;
  made->textAlignment = platform::TextAlignment::center;
  return made;
}

}  // namespace

std::shared_ptr<platform::View> CloseConfirmationView::instantiateFromNib() {
  auto overlay = std::make_shared<CloseConfirmationView>(platform::Rect(0, 0, kWidth, kHeight));
  overlay->backgroundColor = platform::Color::white();
  // Both panels share one frame; setMenuType shows only one of them at a time through `hidden`.
  overlay->solutionsContainerView = std::make_shared<platform::View>(platform::Rect(0, 60, kWidth, 260));
  overlay->solutionImageView =
      std::make_shared<platform::ImageView>(platform::Rect(kWidth / 2 - 50, 0, 100, 100));
  overlay->solvedLabel = label(platform::Rect(20, 120, kWidth - 40, 34));
  overlay->foundAnswerLabel = label(platform::Rect(20, 164, kWidth - 40, 80), 0);
  overlay->messageContainerView = std::make_shared<platform::View>(platform::Rect(0, 60, kWidth, 260));
  overlay->messageImageView =
      std::make_shared<platform::ImageView>(platform::Rect(kWidth / 2 - 50, 0, 100, 100));
  overlay->msgSentLabel = label(platform::Rect(20, 120, kWidth - 40, 34));
  overlay->questionSentLabel = label(platform::Rect(20, 160, kWidth - 40, 44), 0);
  overlay->checkEmailLabel = label(platform::Rect(20, 208, kWidth - 40, 44), 0);
  overlay->closingInLabel = label(platform::Rect(20, 340, kWidth - 40, 20));
  overlay->counterLabel = label(platform::Rect(20, 364, kWidth - 40, 40));
  // The counter shows the starting count before the first tick arrives.
  overlay->counterLabel->setText(std::to_string(kCountdownStart));
  overlay->doneBtn = std::make_shared<platform::Button>(platform::Rect(kWidth / 2 - 80, 430, 160, 44));
  overlay->backToSolutionsBtn =
      std::make_shared<platform::Button>(platform::Rect(kWidth / 2 - 100, 490, 200, 30));

  overlay->solutionsContainerView->addSubview(overlay->solutionImageView);
  overlay->solutionsContainerView->addSubview(overlay->solvedLabel);
  overlay->solutionsContainerView->addSubview(overlay->foundAnswerLabel);
  overlay->messageContainerView->addSubview(overlay->messageImageView);
  overlay->messageContainerView->addSubview(overlay->msgSentLabel);
  overlay->messageContainerView->addSubview(overlay->questionSentLabel);
  overlay->messageContainerView->addSubview(overlay->checkEmailLabel);
  // The message panel starts hidden, matching the default Review menu type.
  overlay->messageContainerView->hidden = true;
  for (const auto& part : std::vector<std::shared_ptr<platform::View>>{
           overlay->solutionsContainerView, overlay->messageContainerView, overlay->closingInLabel,
           overlay->counterLabel, overlay->doneBtn, overlay->backToSolutionsBtn}) {
    overlay->addSubview(part);
  }
  overlay->doneBtn->addTarget(overlay.get(), &CloseConfirmationView::doneBtnAction,
                              platform::ControlEvent::touchUpInside);
  overlay->backToSolutionsBtn->addTarget(overlay.get(), &CloseConfirmationView::backToSolutionsAction,
                                         platform::ControlEvent::touchUpInside);
  return overlay;
}

void CloseConfirmationView::awakeFromNib() {
  View::awakeFromNib();
  msgSentLabel->setText(Constants::msgSent());
  questionSentLabel->setText(Constants::questionSent());
  doneBtn->setTitle(Constants::done());
  solvedLabel->setText(Constants::solved());
  foundAnswerLabel->setText(Constants::foundAnswerText());
  closingInLabel->setText(Constants::closingIn());
  initialSetup();
}

void CloseConfirmationView::layoutSubviews() {
  const double width = bounds().width();
  // Only the two panels follow the overlay's width; every other view keeps the fixed frame the
  // factory gave it.
  for (const auto& container : {solutionsContainerView, messageContainerView}) {
    const auto frame = container->frame();
    container->setFrame(platform::Rect(0, frame.origin.y, width, frame.height()));
  }
}

void CloseConfirmationView::initialSetup() {
  // Template rendering lets the theme tint from setAppearance colour the icons; a missing image
  // stays null.
  const auto template_ = [](platform::ImagePtr image) {
    return image ? image->withTemplateRendering() : nullptr;
  };
  messageImageView->image = template_(getImage("email_big"));
  solutionImageView->image = template_(getImage("icn_solved_big"));
  doneBtn->layer.cornerRadius = 5;
  doneBtn->layer.borderWidth = 1;
  setBtnProperties();
  // The tick holds the overlay until the countdown stops, even when its owner has let it go.
  auto self = std::static_pointer_cast<CloseConfirmationView>(shared_from_this());
  // The block captures `self` strongly, which keeps the overlay alive while the countdown runs.
  timer_ =
      platform::Timer::scheduledTimer(kCountdownInterval, true, [self](platform::Timer&) { self->tick(); });
}

void CloseConfirmationView::setBtnProperties() {
  doneBtn->layer.borderColor = appearance_->themeColor;
  platform::AttributedString title{Constants::backToSolutions(), {}};
  title.attributes.underlineStyle = platform::UnderlineStyle::single;
  title.attributes.font = platform::Font::named(Constants::defaultFamilyName, 16);
  title.attributes.foregroundColor = appearance_->themeColor;
  backToSolutionsBtn->setAttributedTitle(title);
}

void CloseConfirmationView::tick() {
  auto keep = shared_from_this();
  // Worked count: the count starts at 11. Ticks 1 to 10 lower it to 1, and at tick 11 (eleven
  // seconds in) it is 1, so the countdown stops and the close is reported unless Done or the link
  // came first.
  if (count_ == 1) {
    invalidateTimer();
    if (!reported_) {
      reported_ = true;
      if (auto owner = delegate.lock()) owner->doneBtnAction();
    }
  }
  // The count is lowered on the final tick too, so the counter ends at 0.
  setCount(count_ - 1);
}

void CloseConfirmationView::setCount(std::int64_t count) {
  count_ = count;
  if (counterLabel) counterLabel->setText(std::to_string(count_));
}

void CloseConfirmationView::setMenuType(MenuBarType menuType) {
  menuType_ = menuType;
  // Any other type, such as Ask, leaves both panels as they are.
  if (menuType_ == MenuBarType::Review) {
    solutionsContainerView->hidden = false;
    messageContainerView->hidden = true;
  } else if (menuType_ == MenuBarType::Complete) {
    solutionsContainerView->hidden = true;
    messageContainerView->hidden = false;
  }
}

void CloseConfirmationView::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  // A null appearance falls back to the default one.
  appearance_ = appearance ? std::move(appearance) : std::make_shared<TarvikAppearance>();
  const auto theme = appearance_->themeColor;
  if (doneBtn) {
    doneBtn->layer.borderColor = theme;
    doneBtn->setTitleColor(theme);
  }
  if (counterLabel) counterLabel->textColor = theme;
  if (solutionImageView) solutionImageView->tintColor = theme;
  if (messageImageView) messageImageView->tintColor = theme;
  if (msgSentLabel) msgSentLabel->textColor = theme;
  if (solvedLabel) solvedLabel->textColor = theme;
  // Rebuilds the back link's underlined title in the new theme colour.
  setBtnProperties();
}

void CloseConfirmationView::setEmail(std::optional<std::string> email) {
  email_ = std::move(email);
  // With no address the previous sentence stays.
  if (email_)
    checkEmailLabel->setText(Constants::pleaseCheck() + " " + *email_ + " " + Constants::forEmailReply());
}

void CloseConfirmationView::invalidateTimer() {
  // The handle is cleared before invalidating, so timer() reports nothing from here on. A second
  // call finds nothing to lock and does nothing.
  auto stopping = timer_.lock();
  timer_.reset();
  if (stopping) stopping->invalidate();
}

void CloseConfirmationView::doneBtnAction() {
  // Keeps the overlay alive while the delegate reacts, even if that reaction releases it.
  auto keep = shared_from_this();
  invalidateTimer();
  // reported_ is shared with tick() and the back link, so only the first of the three ever reaches
  // the delegate.
  if (reported_) return;
  reported_ = true;
  if (auto owner = delegate.lock()) owner->doneBtnAction();
}

void CloseConfirmationView::backToSolutionsAction() {
  auto keep = shared_from_this();
  invalidateTimer();
  if (reported_) return;
  reported_ = true;
  if (auto owner = delegate.lock()) owner->backToSolutionsAction();
}

}  // namespace tarvik::views
