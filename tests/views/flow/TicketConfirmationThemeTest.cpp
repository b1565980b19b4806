// The message-sent panel that ends a ticket's flow wears the host's theme colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "views/flow/TicketFormFixture.h"

namespace tarvik::views::test {
namespace {

using TicketConfirmationTheme = TicketFormFixture;

TEST_F(TicketConfirmationTheme, TheSentTitleAndTheCountdownShowTheHostsThemeColour) {
  const platform::Color plum{0.5, 0.1, 0.4, 1};
  const auto white = platform::Color::white();
  flow.appearance = std::make_shared<TarvikAppearance>(white, white, plum);
  ASSERT_TRUE(openTicketForm());
  ASSERT_TRUE(fillTicketForm());
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  ASSERT_TRUE(waitForTickets(1));
  const auto ask = flow.askScreen();
  ASSERT_NE(ask, nullptr);
  drivers::advance(1);  // the countdown's first tick

  for (const std::string text : {"Message Sent", "10"}) {
    const auto label = drivers::findLabel(*ask->view(), text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->textColor, plum) << text;
  }
}

}  // namespace
}  // namespace tarvik::views::test
