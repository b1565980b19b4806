/*
 * Validates the ask form and hands the question to the container to search the FAQ, sending the
 * analytics events first.
 */
#include "sdk/Constants.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::continueBtnAction() {
  auto keep = shared_from_this();
  // The field being edited reports its last text before anything is read.
  searchFormTableView->endEditing(true);
  // A failing form turns the button off and sends nothing.
  if (!askViewModel->validate()) {
    changeBtnState(false);
    return;
  }
  const auto question = askViewModel->textDescription;
  const auto persona = askViewModel->selectedUser();
  // Without a description or a persona it returns silently, and the button state is left as it
  // was.
  if (!question || !persona) return;

  if (analyticsManager) {
    const Context query = {{"description", *question},
                           {"subject", askViewModel->subjectText.value_or(Constants::emptyString)}};
    analyticsManager->sendEvent(Constants::eventNextBtnClicked, {{"query", query}});
    analyticsManager->sendEvent(Constants::eventQuestionFormSubmission, {{"question", *question}});
  }
  if (auto container = delegate.lock()) {
    // The question goes both as the search text and as the description text.
    container->searchFAQ(*question, persona, askViewModel->currentContext(), question, analyticsManager);
  }
}

}  // namespace tarvik::views
