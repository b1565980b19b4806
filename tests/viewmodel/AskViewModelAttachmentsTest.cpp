/*
 * Checks the attachment rule of the ask view model. A file is taken only while the total stays
 * below 10 MiB, and a refusal raises the size warning. An attachment taken later, with the total
 * below the limit, clears the warning. Removal by position leaves the list alone for any position
 * outside it.
 */
#include <gtest/gtest.h>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

// The name defaults, so the size cases only give a byte count; each file is an image.
form::Attachment file(std::int64_t bytes, const std::string& name = "file") {
  return form::Attachment::withSizeText(name, form::MediaType::image, "", bytes);
}

// `held` is added first and must all be taken; `accepted` tells whether `added` then joins them.
struct SizeCase {
  std::string name;
  std::vector<std::int64_t> held;
  std::int64_t added;
  bool accepted;
};

class AttachmentLimitTest : public ::testing::TestWithParam<SizeCase> {};

// The attachments held always total less than 10 MiB.
TEST_P(AttachmentLimitTest, AcceptsAFileOnlyBelowTheLimit) {
  AskViewModel model;
  for (const auto bytes : GetParam().held) model.add(file(bytes));
  ASSERT_EQ(model.attachments.size(), GetParam().held.size());
  model.add(file(GetParam().added, "new"));
  EXPECT_EQ(model.attachments.size(), GetParam().held.size() + (GetParam().accepted ? 1 : 0));
  EXPECT_EQ(model.showAttachmentSizeWarning, !GetParam().accepted);
}

// JustBelow totals 4 MiB + 6 MiB − 1 = 10 MiB − 1 byte and is taken. ExactlyTheLimit totals
// exactly 10 MiB and is refused, so the limit is strict. ManySmall ends at 7 MiB, and a zero-byte
// file is taken.
INSTANTIATE_TEST_SUITE_P(AskViewModel, AttachmentLimitTest,
                         ::testing::Values(SizeCase{"JustBelow", {4 * kMiB}, 6 * kMiB - 1, true},
                                           SizeCase{"ExactlyTheLimit", {4 * kMiB}, 6 * kMiB, false},
                                           SizeCase{"AloneAtTheLimit", {}, 10 * kMiB, false},
                                           SizeCase{
                                               "ManySmall", {kMiB, kMiB, kMiB, kMiB, kMiB, kMiB}, kMiB, true},
                                           SizeCase{"Empty", {}, 0, true}),
                         [](const auto& info) { return info.param.name; });

// The warning tells of the last refusal; once the total is under the limit again it goes.
TEST(AskViewModelAttachments, TheWarningClearsOnceTheTotalIsUnderTheLimitAgain) {
  AskViewModel model;
  model.add(file(8 * kMiB, "big"));
  model.add(file(3 * kMiB, "refused"));
  ASSERT_TRUE(model.showAttachmentSizeWarning);
  // Position 5 lies past the one held file, so nothing is removed and the warning stays. Removing
  // position 0 empties the list.
  model.removeAttachment(5);
  EXPECT_TRUE(model.showAttachmentSizeWarning);
  model.removeAttachment(0);
  EXPECT_FALSE(model.showAttachmentSizeWarning);

  // 8 MiB is taken, and 3 more would make 11 MiB, so that file is refused. The 1 MiB file brings
  // the total to 9 MiB, and taking it clears the warning.
  model.add(file(8 * kMiB, "big"));
  model.add(file(3 * kMiB, "refused"));
  model.add(file(kMiB, "small"));
  ASSERT_EQ(model.attachments.size(), 2U);
  EXPECT_EQ(model.attachments[1].fileName, "small");
  EXPECT_FALSE(model.showAttachmentSizeWarning);
}

class RemoveAttachmentTest
    : public ::testing::TestWithParam<std::pair<std::ptrdiff_t, std::vector<std::string>>> {};

TEST_P(RemoveAttachmentTest, RemovesOnlyAtAPositionInTheList) {
  AskViewModel model;
  for (const auto* name : {"a", "b", "c"}) model.add(file(1, name));
  model.removeAttachment(GetParam().first);
  std::vector<std::string> left;
  for (const auto& attachment : model.attachments) left.push_back(attachment.fileName);
  EXPECT_EQ(left, GetParam().second);
}

// Positions 3, −1 and PTRDIFF_MAX all lie outside the three-item list and leave it whole.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, RemoveAttachmentTest,
    ::testing::Values(std::pair<std::ptrdiff_t, std::vector<std::string>>{0, {"b", "c"}},
                      std::pair<std::ptrdiff_t, std::vector<std::string>>{2, {"a", "b"}},
                      std::pair<std::ptrdiff_t, std::vector<std::string>>{3, {"a", "b", "c"}},
                      std::pair<std::ptrdiff_t, std::vector<std::string>>{-1, {"a", "b", "c"}},
                      std::pair<std::ptrdiff_t, std::vector<std::string>>{PTRDIFF_MAX, {"a", "b", "c"}}));

}  // namespace
}  // namespace tarvik::viewmodel::test
