/*
 * Builds one screen with a label, a hidden label, a disabled button, an empty text field, a
 * switch, a two-row table and a presented alert, then compares describe's whole text for it. The
 * expected dump shows what a person would see: hidden views are left out, state words are added,
 * each child is indented two more spaces, and the presented alert comes after the view tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Switch.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TextField.h"

namespace tarvik::platform {
namespace {

// Always two rows; each cell gets a Label reading "row N" in its content view.
struct TwoRows : TableViewDataSource {
  int numberOfRowsInSection(TableView&, int) override { return 2; }
  std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto cell = table.dequeueReusableCell("Row", indexPath);
    auto label = std::make_shared<Label>();
    label->setText("row " + std::to_string(indexPath.row));
    cell->contentView()->addSubview(label);
    return cell;
  }
};

TEST(DescribeTest, DumpsTheVisibleTreeWithTheStateAPersonSees) {
  auto screen = std::make_shared<ViewController>();
  auto root = screen->view();
  auto title = std::make_shared<Label>();
  title->setText("How can we help?");
  root->addSubview(title);
  auto hiddenLabel = std::make_shared<Label>();
  hiddenLabel->setText("never shown");
  // Hidden, so the dump leaves it out.
  hiddenLabel->hidden = true;
  root->addSubview(hiddenLabel);
  auto submit = std::make_shared<Button>();
  submit->setTitle("Submit Now");
  // Shows in the dump as the word disabled after the title.
  submit->setEnabled(false);
  root->addSubview(submit);
  auto field = std::make_shared<TextField>();
  // Empty text is still written as "", followed by the placeholder.
  field->placeholder = "E-mail";
  root->addSubview(field);
  auto answer = std::make_shared<Switch>();
  answer->setOn(true);
  root->addSubview(answer);
  auto table = std::make_shared<TableView>(Rect(0, 0, 320, 200));
  table->registerClass("Row", [] { return std::make_shared<TableViewCell>(); });
  auto rows = std::make_shared<TwoRows>();
  table->setDataSource(rows);
  root->addSubview(table);
  // Builds the table's cells now, so the dump lists them: "Cell Row row 0.1" gives the reuse
  // identifier, then section.row.
  table->layoutIfNeeded();
  auto alert = std::make_shared<AlertController>("Error", "Offline", AlertStyle::alert);
  alert->addAction({"Ok", AlertActionStyle::defaultStyle, nullptr});
  screen->present(alert, false);
  // Runs the presentation on the main queue, so the alert is part of the screen when it is
  // described.
  drivers::runUntilIdle();

  EXPECT_EQ(describe(*screen),
            "Label \"How can we help?\"\n"
            "Button \"Submit Now\" disabled\n"
            "TextField \"\" placeholder=\"E-mail\"\n"
            "Switch on\n"
            "TableView\n"
            "  Cell Row row 0.0\n"
            "    Label \"row 0\"\n"
            "  Cell Row row 0.1\n"
            "    Label \"row 1\"\n"
            "Alert \"Error\" \"Offline\"\n"
            "  [Ok]\n");
}

}  // namespace
}  // namespace tarvik::platform
