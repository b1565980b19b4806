#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"

namespace tarvik::testing::asktable {

inline const std::string kInstructions = "Tell us what went wrong";
inline const std::string kPreQuestionInstruction = "Tell us first";
inline const std::string kQuestionPlaceholder =
    "Type your question or a description of the problem you're trying to solve here (minimum of 10 "
    "characters).";
inline const std::string kRevealedQuestion = "What happened?";
inline constexpr platform::Color kRed{1, 0, 0, 1};

// The pre-question form of one persona with two forms: "Billing" (e-mail, subject, description, a
// described "Category" whose "Refund" reveals an untitled long text, "Order number" and the long text
// "What happened?", and a switch) and "Technical" (a description only).
class AskTableTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    service().setTicketConfigFixture("asktable-ticket-config.json");
    settings->preQuestionForm =
        std::make_shared<PreQuestionForm>(true, std::vector<std::string>{}, kPreQuestionInstruction);
  }

  void startAsking() {
    start({buyer});
    ASSERT_TRUE(waitForForms());
  }
  void chooseForm(const std::string& title) {
    ASSERT_TRUE(flow.tapRow(kInstructions));
    ASSERT_TRUE(flow.choose(title));
    drivers::advance(0.2);
  }
  void chooseOption(const std::string& option, const std::string& field = "Category") {
    ASSERT_TRUE(flow.openDropdown(field));
    ASSERT_TRUE(flow.choose(option));
    drivers::advance(0.2);
  }
  // Billing with "Refund" chosen: every kind of row, revealed rows among them.
  void showRefund() {
    ASSERT_NO_FATAL_FAILURE(startAsking());
    ASSERT_NO_FATAL_FAILURE(chooseForm("Billing"));
    ASSERT_NO_FATAL_FAILURE(chooseOption("Refund"));
  }

  [[nodiscard]] std::shared_ptr<views::AskViewController> ask() const {
    return std::dynamic_pointer_cast<views::AskViewController>(flow.screen());
  }

  // Every text the form shows, row by row from the top.
  [[nodiscard]] std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    auto table = flow.form();
    if (!table) return texts;
    table->layoutIfNeeded();
    for (const auto& path : table->indexPathsForVisibleRows()) {
      auto row = table->cellForRow(path);
      if (!row) continue;
      for (const auto& text : textsOf(*row)) texts.push_back(text);
    }
    return texts;
  }
  [[nodiscard]] static std::vector<std::string> textsOf(platform::View& row) {
    std::vector<std::string> texts;
    for (const auto& label : drivers::findAll<platform::Label>(row)) {
      if (label->text() && !label->text()->empty() && !label->isEffectivelyHidden())
        texts.push_back(*label->text());
    }
    return texts;
  }
  // The place of the row showing `title`.
  [[nodiscard]] std::optional<platform::IndexPath> placeOf(const std::string& title) const {
    auto row = flow.row(title);
    return row ? flow.form()->indexPathForCell(*row) : std::nullopt;
  }

  std::shared_ptr<Persona> buyer = persona(7, "Buyer");
};

// The same persona with one form, "Devices": a "Device" dropdown whose "Printer" reveals the described
// dropdown "Fault" and the text field "Serial number", then the switches "Send me updates" and "Join our
// survey".
class DeviceFormTest : public AskTableTest {
 protected:
  void SetUp() override {
    AskTableTest::SetUp();
    service().setTicketConfigFixture("asktable-device-config.json");
  }
};

}  // namespace tarvik::testing::asktable
