/*
 * Checks that the switch row reports each flip to its delegate with the index path it was given,
 * and that setting it up, including setOn(true), reports nothing. Two toggles from on give off and
 * then on, each with IndexPath{3, 1}.
 */
#include "views/cells/SwitchTableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;
using ::testing::ElementsAre;
using ::testing::Pair;

// Records each answer with its index path, in the order they arrive.
struct AnswerRecorder : SwitchTableViewCellDelegate {
  std::vector<std::pair<bool, std::optional<IndexPath>>> answers;
  void didChangeAnswer(bool isSelected, const std::optional<IndexPath>& indexPath) override {
    answers.emplace_back(isSelected, indexPath);
  }
};

TEST(SwitchTableViewCellTest, ReportsEachFlipWithItsRowAndNothingWhenConfigured) {
  registerLibraryResources();
  auto cell = platform::Nib::load<SwitchTableViewCell>(className<SwitchTableViewCell>());
  ASSERT_NE(cell, nullptr);
  auto recorder = std::make_shared<AnswerRecorder>();
  cell->delegate = recorder;
  cell->indexpath = IndexPath{3, 1};
  cell->questionTitleLabel->setText("Send me a copy");
  cell->answerSwitch->setOn(true);
  cell->setAppearance(nullptr);
  EXPECT_TRUE(recorder->answers.empty());

  ASSERT_TRUE(drivers::toggle(*cell->answerSwitch));
  ASSERT_TRUE(drivers::toggle(*cell->answerSwitch));
  EXPECT_THAT(recorder->answers, ElementsAre(Pair(false, IndexPath{3, 1}), Pair(true, IndexPath{3, 1})));
  // With a null appearance the title takes a fixed 12-point face.
  EXPECT_EQ(cell->questionTitleLabel->font, platform::Font::named("HelveticaNeue-Medium", 12));

  recorder.reset();  // the owner is gone: a flip reports nothing and breaks nothing
  EXPECT_TRUE(drivers::toggle(*cell->answerSwitch));
}

}  // namespace
}  // namespace tarvik::views
