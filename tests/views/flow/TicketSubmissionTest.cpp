// Sending the ticket form: what the service receives, what the person sees after it, and what analytics
// hears of the outcome.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/ScratchFolder.h"
#include "views/confirmation/CloseConfirmationView.h"
#include "views/flow/TicketFormFixture.h"

namespace tarvik::views::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

using support::allExchangesEnded;

struct OutcomeCase {
  std::string name;
  support::LoopbackService::TicketMode mode;
  std::string reported;
  std::string neverReported;
};

class TicketSubmission : public TicketFormFixture {};

class TicketOutcomeTest : public TicketFormFixture, public ::testing::WithParamInterface<OutcomeCase> {};

// The service's answer is reported once, as what it was: a refused ticket is never counted as created.
TEST_P(TicketOutcomeTest, AnalyticsHearsWhatTheServiceAnswered) {
  flow.service().setTicketMode(GetParam().mode);
  ASSERT_TRUE(openTicketForm());
  ASSERT_TRUE(fillTicketForm());
  ASSERT_TRUE(flow.tapButton("Submit Now"));
  ASSERT_TRUE(waitForTickets(1));
  ASSERT_TRUE(flow.waitForEvent(GetParam().reported));
  ASSERT_TRUE(allExchangesEnded());
  const auto events = flow.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), GetParam().reported), 1);
  EXPECT_THAT(events, Not(Contains(GetParam().neverReported)));
}

INSTANTIATE_TEST_SUITE_P(
    Flow, TicketOutcomeTest,
    ::testing::Values(OutcomeCase{"Refused", support::LoopbackService::TicketMode::BadRequest,
                                  "ticket_creation_failed", "ticket_created"},
                      OutcomeCase{"ServerError", support::LoopbackService::TicketMode::ServerError,
                                  "ticket_creation_failed", "ticket_created"},
                      OutcomeCase{"Created", support::LoopbackService::TicketMode::Created, "ticket_created",
                                  "ticket_creation_failed"}),
    [](const auto& info) { return info.param.name; });

// The message-sent panel tells the person where the reply goes: the address typed in the form.
TEST_F(TicketSubmission, TheConfirmationNamesTheAddressTheReplyGoesTo) {
  ASSERT_TRUE(openTicketForm());
  ASSERT_TRUE(fillTicketForm("ana.lopez@example.org"));
  ASSERT_TRUE(flow.tapButton("Submit Now"));
  ASSERT_TRUE(waitForTickets(1));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask && ask->confirmationView);
  EXPECT_TRUE(drivers::findLabel(*ask->confirmationView, "Message Sent"));
  EXPECT_TRUE(
      drivers::findLabel(*ask->confirmationView, "Please check ana.lopez@example.org for our email reply."));
}

// Photos the library gives no name are numbered; a number freed by a removal is never handed out twice.
TEST_F(TicketSubmission, NamelessPhotosKeepDistinctNamesAfterARemoval) {
  const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0-picked", 17);
  ASSERT_TRUE(openTicketForm());
  ASSERT_TRUE(fillTicketForm());
  ASSERT_TRUE(attachPhoto(jpeg, std::nullopt));
  ASSERT_TRUE(attachPhoto(jpeg, std::nullopt));
  const auto row = attachmentRow();
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->crossBtns.empty());
  ASSERT_TRUE(drivers::tap(*row->crossBtns.front()));  // the first photo goes
  ASSERT_TRUE(attachPhoto(jpeg, std::nullopt));
  ASSERT_TRUE(flow.tapButton("Submit Now"));
  ASSERT_TRUE(waitForTickets(1));

  const auto sent = tickets();
  ASSERT_EQ(sent.size(), 1U);
  ASSERT_TRUE(sent[0].contains("attachments") && sent[0]["attachments"].is_array());
  std::vector<std::string> names;
  for (const auto& attachment : sent[0]["attachments"]) names.push_back(attachment.value("filename", ""));
  EXPECT_EQ(names, (std::vector<std::string>{"photo-2.jpeg", "photo-3.jpeg"}));
}

// The bytes this process has read so far, from any file or socket.
std::uint64_t bytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  ADD_FAILURE() << "the process's read count is not available";
  return 0;
}

// A movie that would take the ticket past 10 MB is refused on its size: its bytes are never read.
TEST_F(TicketSubmission, AMovieOverTheLimitIsNeverRead) {
  const support::ScratchFolder dir("route");
  const auto small = dir / "tarvik-route-small.mov";
  const auto large = dir / "tarvik-route-large.mov";
  std::ofstream(small, std::ios::binary) << std::string(2048, 'm');
  // With the small one, a kibibyte past the limit.
  std::ofstream(large, std::ios::binary) << std::string((10U << 20U) - 1024U, 'M');
  ASSERT_TRUE(openTicketForm());
  ASSERT_TRUE(attachMovie(small));
  ASSERT_TRUE(allExchangesEnded());

  const auto before = bytesReadByProcess();
  ASSERT_TRUE(attachMovie(large));
  const auto read = bytesReadByProcess() - before;
  EXPECT_LT(read, 1U << 20U) << "the refused movie was read";

  const auto row = attachmentRow();
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->sizeLimitLabel->hidden);
  EXPECT_EQ(row->sizeLimitLabel->text(), "Total size of attachments must be less than 10 MB");
  ASSERT_TRUE(fillTicketForm());
  ASSERT_TRUE(flow.tapButton("Submit Now"));
  ASSERT_TRUE(waitForTickets(1));
  const auto sent = tickets();
  ASSERT_EQ(sent.size(), 1U);
  ASSERT_TRUE(sent[0].contains("attachments") && sent[0]["attachments"].is_array());
  ASSERT_EQ(sent[0]["attachments"].size(), 1U);
  EXPECT_EQ(sent[0]["attachments"][0].value("filename", ""), "tarvik-route-small.mov");
}

}  // namespace
}  // namespace tarvik::views::test
