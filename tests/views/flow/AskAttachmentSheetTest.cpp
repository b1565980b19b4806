// The ticket form's "Add File" sheet points at the button that opened it.
#include <gtest/gtest.h>

#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

class AskAttachmentSheetTest : public FlowFixture {};

TEST_F(AskAttachmentSheetTest, TheSheetIsAnchoredAtTheAddFileButton) {
  settings->allowAttachments = true;
  service().setTicketConfigFixture("flow-orders-config.json");  // one form: the ticket form shows at once
  service().setSearchMode(support::LoopbackService::SearchMode::None);
  start({persona(7, "Buyer")});
  ASSERT_TRUE(waitForForms());
  // No article is found and the e-mail option alone leads to the ticket form.
  ASSERT_TRUE(flow.typeQuestion("My parcel never arrived"));
  ASSERT_TRUE(flow.press("Continue to Solutions"));
  ASSERT_TRUE(drivers::waitUntil([&] { return flow.selectedStep() == "COMPLETE"; }, support::kPatience));
  ASSERT_TRUE(waitForForms());

  auto screen = flow.screen();
  ASSERT_NE(screen, nullptr);
  screen->view()->layoutIfNeeded();
  const auto addFile = drivers::findButton(*screen->view(), "Add File");
  ASSERT_NE(addFile, nullptr);
  ASSERT_TRUE(drivers::tap(*addFile));
  drivers::advance(platform::ViewController::kTransitionDuration);

  const auto sheet = drivers::presentedAlert(*host);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->sourceView.lock(), addFile);
}

}  // namespace
}  // namespace tarvik::testing
