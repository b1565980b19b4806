#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/PhotoLibrary.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/attachments/AttachmentHandler.h"
#include "views/cells/AttachmentCell.h"
#include "views/flow/FlowHarness.h"

namespace tarvik::views::test {

// A person on the ticket form: a question that finds no article, and without a host answer the lone
// e-mail option opens the ticket form (with its attachments row) at once. The flow is started by
// `openTicketForm()`, so that a test can set the host and the settings first.
class TicketFormFixture : public ::testing::Test {
 protected:
  static constexpr const char* kQuestion = "My printer prints blank pages";

  void SetUp() override {
    flow.service().setSearchMode(support::LoopbackService::SearchMode::None);
    flow.settings->allowAttachments = true;
    flow.settings->requireCaptcha = false;
    platform::Bundle::main().setInfoValue(AttachmentHandler::kPhotoLibraryUsageDescKey,
                                          "To attach screenshots");
    platform::PhotoLibrary::shared().setAuthorizationStatus(platform::PhotoAuthorizationStatus::authorized);
  }

  void TearDown() override {
    AttachmentHandler::shared().reset();
    platform::PhotoLibrary::shared().reset();
    platform::Bundle::main().setInfoValue(AttachmentHandler::kPhotoLibraryUsageDescKey, std::nullopt);
    platform::CaptchaClient::setProvider(nullptr);
  }

  // Starts the flow, asks the question and waits for the ticket form.
  bool openTicketForm() {
    flow.start();
    if (::testing::Test::HasFatalFailure()) return false;
    if (!flow.typeQuestion(kQuestion) || !flow.tapButton(Constants::continueToSolutions())) return false;
    return flow.waitFor([&] {
      const auto ask = flow.askScreen();
      return ask && ask->askViewModel->menuBarType() == MenuBarType::Complete &&
             ask->submitBtn->currentTitle() == Constants::submitNow();
    });
  }

  // Fills in every mandatory field of the ticket form.
  bool fillTicketForm(const std::string& email = "jane@example.com") {
    return flow.fillField("Email", email) && flow.fillField("Subject", "Blank pages") &&
           flow.chooseOption("Category", "Invoice");
  }

  // Adds a photo from the library through the attachment row's button, as a person does.
  bool attachPhoto(const std::string& bytes, const std::optional<std::string>& libraryName) {
    const auto reference = "library://photo-" + std::to_string(++photosPicked_);
    platform::PhotoLibrary::shared().addAsset(reference, libraryName);
    if (!flow.tapButton(Constants::addFile())) return false;
    drivers::advance(1);
    if (!drivers::tapAlertAction(*flow.container(), Constants::photoLibrary())) return false;
    drivers::advance(1);
    drivers::runUntilIdle();
    const auto picker = std::dynamic_pointer_cast<platform::ImagePickerController>(
        flow.container()->presentedViewController());
    if (!picker || !drivers::pickImageData(*picker, bytes, reference)) return false;
    drivers::advance(1);
    return true;
  }

  // Adds a movie file through the attachment row's button.
  bool attachMovie(const std::filesystem::path& movie) {
    if (!flow.tapButton(Constants::addFile())) return false;
    drivers::advance(1);
    if (!drivers::tapAlertAction(*flow.container(), Constants::video())) return false;
    drivers::advance(1);
    drivers::runUntilIdle();
    const auto picker = std::dynamic_pointer_cast<platform::ImagePickerController>(
        flow.container()->presentedViewController());
    if (!picker || !drivers::pickVideo(*picker, movie)) return false;
    drivers::advance(1);
    return true;
  }

  // The attachment row as it shows now.
  [[nodiscard]] std::shared_ptr<AttachmentCell> attachmentRow() const {
    const auto ask = flow.askScreen();
    if (!ask) return nullptr;
    ask->view()->layoutIfNeeded();
    const auto rows = drivers::findAll<AttachmentCell>(*ask->searchFormTableView);
    return rows.empty() ? nullptr : rows.front();
  }

  // The ticket bodies the service received, in order.
  [[nodiscard]] std::vector<nlohmann::json> tickets() const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : flow.requestsTo("create-ticket"))
      bodies.push_back(nlohmann::json::parse(request.body, nullptr, false));
    return bodies;
  }

  // Waits until the service has received `count` tickets and the screen has handled the last answer.
  bool waitForTickets(std::size_t count) {
    return flow.waitFor([&] { return flow.requestsTo("create-ticket").size() >= count; }) &&
           flow.waitFor([&] {
             const auto ask = flow.askScreen();
             return ask && !platform::ProgressOverlay::isShown(*ask->view());
           });
  }

  FlowHarness flow;

 private:
  int photosPicked_ = 0;
};

}  // namespace tarvik::views::test
