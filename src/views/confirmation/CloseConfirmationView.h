#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tarvik/Enums.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/Timer.h"
#include "tarvik/platform/View.h"
#include "views/confirmation/CloseConfirmationViewDelegate.h"

namespace tarvik::views {

// The overlay that ends the flow: the solved panel (`MenuBarType::Review`) or the message-sent panel
// (`Complete`), a countdown that starts when the overlay is loaded and asks the delegate to close eleven
// seconds later, "Done" (close at once) and the underlined "Back to solutions " link. Whichever comes
// first of Done, the link and the end of the countdown stops the countdown and is reported; nothing is
// reported after it.
//
// Load it from the nib "CloseConfirmationView", then set `setMenuType`, `delegate`, `setAppearance`, the
// frame and `setEmail`.
class CloseConfirmationView : public platform::View {
 public:
  using View::View;

  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  static constexpr std::int64_t kCountdownStart = 11;

  // Outlets.
  std::shared_ptr<platform::View> solutionsContainerView;
  std::shared_ptr<platform::Button> doneBtn;
  std::shared_ptr<platform::Button> backToSolutionsBtn;
  std::shared_ptr<platform::Label> counterLabel;
  std::shared_ptr<platform::View> messageContainerView;
  std::shared_ptr<platform::ImageView> solutionImageView;
  std::shared_ptr<platform::ImageView> messageImageView;
  std::shared_ptr<platform::Label> checkEmailLabel;
  std::shared_ptr<platform::Label> msgSentLabel;
  std::shared_ptr<platform::Label> solvedLabel;
  std::shared_ptr<platform::Label> questionSentLabel;
  std::shared_ptr<platform::Label> foundAnswerLabel;
  std::shared_ptr<platform::Label> closingInLabel;

  std::weak_ptr<CloseConfirmationViewDelegate> delegate;

  // The running countdown; nothing once it has stopped.
  [[nodiscard]] std::shared_ptr<platform::Timer> timer() const { return timer_.lock(); }
  [[nodiscard]] std::int64_t count() const { return count_; }
  // Shows the new count on the counter.
  void setCount(std::int64_t count);
  [[nodiscard]] MenuBarType menuType() const { return menuType_; }
  // Review: the solved panel; Complete: the message-sent panel; Ask: no change.
  void setMenuType(MenuBarType menuType);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
  [[nodiscard]] const std::optional<std::string>& email() const { return email_; }
  // An address fills the e-mail sentence; nothing leaves it as it is.
  void setEmail(std::optional<std::string> email);

  // Stops the countdown for good.
  void invalidateTimer();
  void doneBtnAction();
  void backToSolutionsAction();

  void awakeFromNib() override;
  void layoutSubviews() override;
  [[nodiscard]] std::string kindName() const override { return "CloseConfirmationView"; }

 private:
  void initialSetup();
  void setBtnProperties();
  void tick();

  // The main queue holds the running timer and the timer holds this view: a strong hold here would make a
  // cycle that outlives the queue.
  std::weak_ptr<platform::Timer> timer_;
  std::int64_t count_ = kCountdownStart;
  MenuBarType menuType_ = MenuBarType::Review;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
  std::optional<std::string> email_;
  // Close or back has been reported: nothing more is.
  bool reported_ = false;
};

}  // namespace tarvik::views
