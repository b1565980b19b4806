/*
 * Checks the overlay that lists a field's options one level at a time, splitting option titles at
 * "::" into a tree, and reports the pick to its delegate. openOn and openOnForms set it up as the
 * ask screen does, for property options or for forms. rows() turns the visible table into strings
 * so whole levels can be compared. Taps go through the table driver, and the RecordingOwner
 * collects every report the overlay sends.
 */
#include "views/dropdown/DropDownView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/form/Property.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/Storyboard.h"
#include "views/dropdown/DropDownHeaderCell.h"
#include "views/dropdown/DropdownOptionsCell.h"

namespace tarvik::views {
namespace {

using form::DropdownItem;
using platform::IndexPath;
using ::testing::ElementsAre;

// Hears what the overlay reports, as the ask screen would.
struct RecordingOwner : DropDownViewDelegate {
  // Every report appends here and to indexPaths. Because both report kinds share indexPaths, its
  // length counts all reports of either kind.
  std::vector<std::optional<DropdownItem>> items;
  std::vector<std::optional<form::Form>> forms;
  std::vector<std::optional<IndexPath>> indexPaths;
  int dismissals = 0;
  // Runs after a report is recorded, so a test can act from inside the overlay's call, as the
  // weak-owner test does.
  std::function<void()> onReport;

  void didSelectDropDownItem(const std::optional<DropdownItem>& item,
                             const std::optional<IndexPath>& indexPath) override {
    items.push_back(item);
    indexPaths.push_back(indexPath);
    if (onReport) onReport();
  }
  void didSelectForm(const std::optional<form::Form>& form,
                     const std::optional<IndexPath>& indexPath) override {
    forms.push_back(form);
    indexPaths.push_back(indexPath);
    if (onReport) onReport();
  }
  void dismissDropDownForm() override { ++dismissals; }
  // indexPaths is not checked because it only grows together with items or forms.
  [[nodiscard]] bool heardNothing() const { return items.empty() && forms.empty() && dismissals == 0; }
};

// A product field whose option titles are three-level paths, read as the service sends it.
std::vector<DropdownItem> productOptions(const std::vector<nlohmann::json>& extra = {}) {
  // Titles ending in " :: " are the parent's own entry, so "Devices :: " (const devices) appears
  // as a choosable "Devices" row inside the Devices level. "Other" has no separator and stays a
  // top-level leaf.
  nlohmann::json field = {{"title", "Product"},
                          {"type", "string"},
                          {"oneOf",
                           {{{"const", "devices"}, {"title", "Devices :: "}},
                            {{"const", "phone"}, {"title", "Devices :: Phone"}},
                            {{"const", "laptop"}, {"title", "Devices :: Laptop :: "}},
                            {{"const", "screen"}, {"title", "Devices :: Laptop :: Screen"}},
                            {{"const", "battery"}, {"title", "Devices :: Laptop :: Battery"}},
                            {{"const", "other"}, {"title", "Other"}}}}};
  // Extra options are appended after "Other", so their levels come last on the top level.
  for (const auto& option : extra) field["oneOf"].push_back(option);
  // Parsed by the same property reader the library uses, under key "product" and form id "form-1";
  // only the resulting dropDownItems are used.
  return form::Property::fromPropertyJson(field, "product", "form-1").dropDownItems;
}

form::Form namedForm(const std::string& id, const std::string& title) {
  form::Form form;
  form.id = id;
  form.title = title;
  return form;
}

// Marks the item whose const_ matches as selected and clears every other flag. A const that
// matches nothing, such as "none", leaves all items unselected.
std::vector<DropdownItem> flagged(std::vector<DropdownItem> items, const std::string& itemConst) {
  for (auto& item : items) item.isSelected = item.const_ == itemConst;
  return items;
}

class DropDownViewTest : public ::testing::Test {
 protected:
  // The ask-screen row the overlay was opened for; every report, even the placeholder's, must
  // carry it back.
  static constexpr IndexPath kFormRow{3, 0};

  // Opens an overlay the way the ask screen does.
  std::shared_ptr<DropDownView> openOn(std::vector<DropdownItem> items) {
    auto overlay = platform::Nib::load<DropDownView>(className<DropDownView>());
    overlay->indexPath = kFormRow;
    overlay->delegate = owner;
    overlay->items = std::move(items);
    overlay->dropDownType = DropDownType::DropDownProperty;
    overlay->appearance = std::make_shared<TarvikAppearance>();
    // Called after items, type and appearance are set, matching the order the ask screen uses.
    overlay->updatedCellItems();
    return overlay;
  }
  std::shared_ptr<DropDownView> openOnForms(std::vector<form::Form> forms) {
    auto overlay = platform::Nib::load<DropDownView>(className<DropDownView>());
    overlay->indexPath = kFormRow;
    overlay->delegate = owner;
    overlay->dropDownType = DropDownType::Category;
    // In Category mode the empty form is put first, so row 0 is the "--" placeholder and the given
    // forms start at row 1. Forms mode calls no updatedCellItems.
    overlay->forms = {form::Form::getEmptyForm()};
    overlay->forms.insert(overlay->forms.end(), forms.begin(), forms.end());
    return overlay;
  }

  static bool tapRow(DropDownView& overlay, int row) {
    return drivers::selectRow(*overlay.tableView, {0, row});
  }

  // The rows as a person reads them: "< " marks the back arrow of the header, " >" an option that opens a
  // further level.
  static std::vector<std::string> rows(DropDownView& overlay) {
    auto& table = *overlay.tableView;
    // Laid out first, as a table on screen would be, before its rows are counted and read.
    table.layoutIfNeeded();
    std::vector<std::string> shown;
    for (int row = 0; row < table.numberOfRows(0); ++row) {
      auto cell = table.cellForRow({0, row});
      // Any other cell type is skipped and adds no string.
      if (auto header = std::dynamic_pointer_cast<DropDownHeaderCell>(cell)) {
        const auto title = header->optionTitleLabel->text().value_or("");
        shown.push_back(header->arrowImageView->hidden ? title : "< " + title);
      } else if (auto option = std::dynamic_pointer_cast<DropdownOptionsCell>(cell)) {
        const auto title = option->optionTitleLabel->text().value_or("");
        shown.push_back(option->arrowImageView->hidden ? title : title + " >");
      }
    }
    return shown;
  }

  std::shared_ptr<RecordingOwner> owner = std::make_shared<RecordingOwner>();
};

// The top level: the placeholder, Devices which opens a level, and the leaf Other.
const std::vector<std::string> kTopLevel{"--", "Devices >", "Other"};
// The Devices level: a header with a back arrow, the Devices entry itself, the leaf Phone, and
// Laptop which opens a further level.
const std::vector<std::string> kDevicesLevel{"< Devices", "Devices", "Phone", "Laptop >"};
const std::vector<std::string> kLaptopLevel{"< Laptop", "Laptop", "Screen", "Battery"};

TEST_F(DropDownViewTest, WalksDownTwoLevelsBackOnceAndReportsExactlyTheLeafPicked) {
  auto overlay = openOn(productOptions());
  EXPECT_EQ(rows(*overlay), kTopLevel);
  // Three rows, the placeholder included.
  EXPECT_EQ(overlay->cellItemsCount(), 3);

  // Row 1 is Devices. In the Devices level, row 3 is Laptop, and the header at row 0 goes back.
  ASSERT_TRUE(tapRow(*overlay, 1));
  EXPECT_EQ(rows(*overlay), kDevicesLevel);
  ASSERT_TRUE(tapRow(*overlay, 3));
  EXPECT_EQ(rows(*overlay), kLaptopLevel);
  ASSERT_TRUE(tapRow(*overlay, 0));  // back
  EXPECT_EQ(rows(*overlay), kDevicesLevel);
  EXPECT_TRUE(owner->heardNothing());

  // Row 2 of the Devices level is Phone. The report gives the last title segment only, "Phone",
  // and names the parent by its const "devices".
  ASSERT_TRUE(tapRow(*overlay, 2));
  ASSERT_EQ(owner->items.size(), 1u);
  const auto& phone = owner->items[0];
  ASSERT_TRUE(phone.has_value());
  EXPECT_EQ(phone->const_, "phone");
  EXPECT_EQ(phone->title, "Phone");
  EXPECT_EQ(phone->parentDropDownConst, "devices");
  EXPECT_THAT(owner->indexPaths, ElementsAre(std::optional<IndexPath>(kFormRow)));
  // Closing is the owner's work: the overlay stays where it was.
  EXPECT_EQ(rows(*overlay), kDevicesLevel);
}

TEST_F(DropDownViewTest, AnOptionWithChildrenThatMayBeChosenIsReportedAsAChoiceThatOpensNothing) {
  auto overlay = openOn(productOptions());
  tapRow(*overlay, 1);
  tapRow(*overlay, 3);
  // Inside the Laptop level, row 1 is Laptop's own entry. Picking it is a plain choice whose item
  // says it opens nothing further.
  ASSERT_TRUE(tapRow(*overlay, 1));

  ASSERT_EQ(owner->items.size(), 1u);
  ASSERT_TRUE(owner->items[0].has_value());
  EXPECT_EQ(owner->items[0]->const_, "laptop");
  EXPECT_EQ(owner->items[0]->title, "Laptop");
  EXPECT_FALSE(owner->items[0]->containsSubDropDown);
}

TEST_F(DropDownViewTest, BackFromATopLevelOptionReturnsToTheTopLevelWithoutAReport) {
  auto overlay = openOn(productOptions());
  tapRow(*overlay, 1);
  ASSERT_TRUE(tapRow(*overlay, 0));

  EXPECT_EQ(rows(*overlay), kTopLevel);
  EXPECT_TRUE(owner->heardNothing());
  // Going back selects nothing in the items.
  EXPECT_FALSE(DropDownView::getIndexOfSelectedItem(overlay->items).has_value());
}

TEST_F(DropDownViewTest, CancelAsksTheOwnerToCloseAndReportsNoChoice) {
  auto overlay = openOn(productOptions());
  tapRow(*overlay, 1);
  // The Cancel button sits in the header of an opened level.
  auto cancel = drivers::findButton(*overlay, "Cancel");
  ASSERT_NE(cancel, nullptr);

  ASSERT_TRUE(drivers::tap(*cancel));

  EXPECT_EQ(owner->dismissals, 1);
  EXPECT_TRUE(owner->items.empty());
  EXPECT_EQ(rows(*overlay), kDevicesLevel);
}

// Row 0 is the placeholder in both modes and reports an empty optional. The two reports leave two
// copies of kFormRow in indexPaths.
TEST_F(DropDownViewTest, ThePlaceholderReportsNoSelectionInBothModes) {
  auto options = openOn(productOptions());
  ASSERT_TRUE(tapRow(*options, 0));
  ASSERT_EQ(owner->items.size(), 1u);
  EXPECT_FALSE(owner->items[0].has_value());

  auto forms = openOnForms({namedForm("a", "Billing")});
  ASSERT_TRUE(tapRow(*forms, 0));
  ASSERT_EQ(owner->forms.size(), 1u);
  EXPECT_FALSE(owner->forms[0].has_value());
  EXPECT_THAT(owner->indexPaths,
              ElementsAre(std::optional<IndexPath>(kFormRow), std::optional<IndexPath>(kFormRow)));
}

TEST_F(DropDownViewTest, PicksAFormFromTheRowsBelowThePlaceholder) {
  auto overlay = openOnForms({namedForm("a", "Billing"), namedForm("b", "Technical")});
  EXPECT_EQ(rows(*overlay), (std::vector<std::string>{"--", "Billing", "Technical"}));

  ASSERT_TRUE(tapRow(*overlay, 2));

  ASSERT_EQ(owner->forms.size(), 1u);
  ASSERT_TRUE(owner->forms[0].has_value());
  EXPECT_EQ(owner->forms[0]->id, "b");
  EXPECT_THAT(owner->indexPaths, ElementsAre(std::optional<IndexPath>(kFormRow)));
  EXPECT_TRUE(owner->items.empty());
}

// Reopening on a field that holds an answer opens the level that holds it, and reports nothing.
struct Reopening {
  std::string answer;
  std::vector<std::string> rows;
};

class DropDownReopenTest : public DropDownViewTest, public ::testing::WithParamInterface<Reopening> {};

TEST_P(DropDownReopenTest, OpensOnTheLevelThatHoldsTheAnswer) {
  auto overlay = openOn(flagged(productOptions(), GetParam().answer));
  EXPECT_EQ(rows(*overlay), GetParam().rows);
  EXPECT_TRUE(owner->heardNothing());
}

// "screen" and the parent entry "laptop" both open the Laptop level; "phone" opens Devices;
// "other" and the unmatched "none" stay on the top level.
INSTANTIATE_TEST_SUITE_P(Answers, DropDownReopenTest,
                         ::testing::Values(Reopening{"screen", kLaptopLevel},
                                           Reopening{"laptop", kLaptopLevel},
                                           Reopening{"phone", kDevicesLevel}, Reopening{"other", kTopLevel},
                                           Reopening{"none", kTopLevel}));

// An option without a const names no option: opening on a top-level answer and Back from a top-level
// option must not take it for the parent, and tapping it reports nothing the owner could record.
TEST_F(DropDownViewTest, AnOptionWithoutAConstIsNeverFoundAsAParentNorReported) {
  // "Misc" has no const. Reopening on "red" stays on the top level, and tapping Misc at row 2 must
  // send no report.
  const nlohmann::json colour = {{"title", "Colour"},
                                 {"oneOf", {{{"const", "red"}, {"title", "Red"}}, {{"title", "Misc"}}}}};
  auto reopened =
      openOn(flagged(form::Property::fromPropertyJson(colour, "colour", "form-1").dropDownItems, "red"));
  EXPECT_EQ(rows(*reopened), (std::vector<std::string>{"--", "Red", "Misc"}));
  ASSERT_TRUE(tapRow(*reopened, 2));

  auto options = productOptions();
  DropdownItem misc;
  misc.title = "Misc";
  options.push_back(misc);
  // Same product tree with a const-less Misc at the end. Going into Devices and back must return
  // to the full top level, Misc included, without a report.
  auto back = openOn(options);
  tapRow(*back, 1);
  tapRow(*back, 0);
  EXPECT_EQ(rows(*back), (std::vector<std::string>{"--", "Devices >", "Other", "Misc"}));

  EXPECT_TRUE(owner->heardNothing());
}

TEST_F(DropDownViewTest, ATreeOptionWithAMadeUpConstIsShownButNeverReported) {
  // "::" without spaces also splits. No option titled "Devices ::" exists, so the Devices level
  // holds only a header and its two children.
  const nlohmann::json device = {
      {"title", "Device"},
      {"oneOf", {{{"const", "phone"}, {"title", "Devices::Phone"}}, {{"title", "Devices::Tablet"}}}}};
  auto overlay = openOn(form::Property::fromPropertyJson(device, "device", "form-1").dropDownItems);
  // Row 1 of the top level is the made-up Devices level.
  ASSERT_TRUE(tapRow(*overlay, 1));  // the made-up "Devices" level
  EXPECT_EQ(rows(*overlay), (std::vector<std::string>{"< Devices", "Phone", "Tablet"}));
  tapRow(*overlay, 2);
  EXPECT_TRUE(owner->heardNothing()) << "the service knows no value for an option without a const";
  // Phone has a const, so picking it does report.
  tapRow(*overlay, 1);
  EXPECT_FALSE(owner->heardNothing());
}

TEST_F(DropDownViewTest, IgnoresRowsThatAreNotThere) {
  auto overlay = openOn(productOptions());
  tapRow(*overlay, 1);
  auto& table = *overlay->tableView;
  // The Devices level has rows 0 to 3, so -1, 4 and 100 are all out of range. Each must be ignored
  // on select and give no cell.
  for (const int row : {-1, 4, 100}) {
    overlay->didSelectRowAt(table, {0, row});
    EXPECT_EQ(overlay->cellForRowAt(table, {0, row}), nullptr) << row;
  }
  // With no forms the table holds only the placeholder at row 0, so row 1 is out of range.
  auto forms = openOnForms({});
  forms->didSelectRowAt(*forms->tableView, {0, 1});
  EXPECT_EQ(forms->cellForRowAt(*forms->tableView, {0, 1}), nullptr);

  EXPECT_TRUE(owner->heardNothing());
  EXPECT_EQ(rows(*overlay), kDevicesLevel);
}

TEST_F(DropDownViewTest, HoldsItsOwnerWeaklyAndSurvivesBeingDroppedInsideItsReport) {
  auto overlay = openOn(productOptions());
  // The table is held separately because the overlay is dropped in the middle of the selection
  // that table is running.
  auto table = overlay->tableView;
  std::weak_ptr<DropDownView> watch = overlay;
  // Drops the test's only handle on the overlay while it is still reporting. The expired watch
  // then shows nothing else was keeping the overlay alive.
  owner->onReport = [&overlay] { overlay.reset(); };
  // Row 2 of the top level is the leaf Other.
  ASSERT_TRUE(drivers::selectRow(*table, {0, 2}));
  EXPECT_EQ(owner->items.size(), 1u);
  EXPECT_TRUE(watch.expired());

  auto orphan = openOn(productOptions());
  // With the owner gone, a leaf tap and a placeholder tap must still go through.
  owner.reset();
  EXPECT_TRUE(tapRow(*orphan, 2));
  EXPECT_TRUE(tapRow(*orphan, 0));
}

TEST_F(DropDownViewTest, RowsTakeTheirFontsFromTheAppearanceOrTheDefaultOne) {
  auto overlay = openOn(productOptions());
  auto georgia = std::make_shared<TarvikAppearance>();
  georgia->fontFamilyName = "Georgia";
  // Set after opening, so it shows on the cells of the next level opened.
  overlay->appearance = georgia;
  tapRow(*overlay, 1);
  auto header = std::dynamic_pointer_cast<DropDownHeaderCell>(overlay->tableView->cellForRow({0, 0}));
  auto option = std::dynamic_pointer_cast<DropdownOptionsCell>(overlay->tableView->cellForRow({0, 1}));
  ASSERT_TRUE(header && option);
  EXPECT_EQ(header->optionTitleLabel->font, platform::Font::named("Georgia-Bold", 16));
  EXPECT_EQ(header->cancelBtn->titleLabel()->font, platform::Font::named("Georgia", 15));
  EXPECT_EQ(option->optionTitleLabel->font, platform::Font::named("Georgia", 16));

  overlay->appearance = nullptr;
  // Back to the top level. Its row 0, the placeholder, is a header cell with its arrow hidden,
  // which is why the cast below must succeed.
  tapRow(*overlay, 0);
  header = std::dynamic_pointer_cast<DropDownHeaderCell>(overlay->tableView->cellForRow({0, 0}));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->optionTitleLabel->font, platform::Font::named("HelveticaNeue-Bold", 16));
}

TEST_F(DropDownViewTest, DescribesAnOpenLevel) {
  // Flagging "phone" opens on the Devices level, so the tree shows the header with its left arrow
  // and Cancel button, and a right arrow only on Laptop.
  auto overlay = openOn(flagged(productOptions(), "phone"));
  overlay->tableView->layoutIfNeeded();
  EXPECT_EQ(platform::describe(*overlay),
            "DropDownView\n"
            "  TableView\n"
            "    Cell DropDownHeaderCell row 0.0\n"
            "      ImageView icn_left_arrow\n"
            "      Label \"Devices\"\n"
            "      Button \"Cancel\"\n"
            "    Cell DropdownOptionsCell row 0.1\n"
            "      Label \"Devices\"\n"
            "    Cell DropdownOptionsCell row 0.2\n"
            "      Label \"Phone\"\n"
            "    Cell DropdownOptionsCell row 0.3\n"
            "      Label \"Laptop\"\n"
            "      ImageView icn_right_arrow\n");
}

// One level of twenty thousand options opens with all of them in list order, and the last can be picked:
// opening a level looks each option up once, so this stays quick even under the sanitizers.
TEST_F(DropDownViewTest, ALevelOfTwentyThousandOptionsOpensWholeAndInOrder) {
  // Adds a "Parts" level of 20000 leaves, reached at row 3 of the top level.
  constexpr int kOptions = 20000;
  // Consts run from part-100000 to part-119999, all six digits long.
  constexpr int kFirstPart = 100000;
  std::vector<nlohmann::json> extra;
  extra.reserve(kOptions);
  for (int at = 0; at < kOptions; ++at) {
    // Consts of one length, as a catalogue's part numbers are: telling them apart reads them whole.
    extra.push_back({{"const", "part-" + std::to_string(kFirstPart + at)},
                     {"title", "Parts :: Item " + std::to_string(at)}});
  }
  auto overlay = openOn(productOptions(extra));
  EXPECT_EQ(rows(*overlay), (std::vector<std::string>{"--", "Devices >", "Other", "Parts >"}));

  ASSERT_TRUE(tapRow(*overlay, 3));
  auto& table = *overlay->tableView;
  // No "Parts ::" entry exists, so no own-entry row sits between the header and the items.
  ASSERT_EQ(table.numberOfRows(0), kOptions + 1);  // the header, then every option of the level
  const auto titleAt = [&](int row) {
    const auto cell = std::dynamic_pointer_cast<DropdownOptionsCell>(table.cellForRow({0, row}));
    return cell ? cell->optionTitleLabel->text().value_or("") : std::string("no option row");
  };
  const auto shown = rows(*overlay);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "< Parts");
  EXPECT_EQ(titleAt(1), "Item 0");
  // Row 10001 must be "Item 10000": the header shifts every item down by one.
  EXPECT_EQ(titleAt(kOptions / 2 + 1), "Item " + std::to_string(kOptions / 2));
  EXPECT_EQ(titleAt(kOptions), "Item " + std::to_string(kOptions - 1));

  ASSERT_TRUE(tapRow(*overlay, kOptions));
  ASSERT_EQ(owner->items.size(), 1u);
  ASSERT_TRUE(owner->items[0].has_value());
  // The last row, 20000, holds the last part: 100000 + 20000 - 1 gives part-119999.
  EXPECT_EQ(owner->items[0]->const_, "part-" + std::to_string(kFirstPart + kOptions - 1));
}

}  // namespace
}  // namespace tarvik::views
