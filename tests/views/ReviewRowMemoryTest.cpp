// What the rows of the review screen hold: each its own solution, however many articles the screen shows.
// Measured as the heap the shown screen keeps, for the same articles with short and with long pages.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include "network/NetworkTestSupport.h"
#include "network/TarvikClientService.h"
#include "sdk/ObjectExtensions.h"
#include "support/ServiceScope.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/review/ReviewViewController.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tarvik::views {
namespace {

// Bytes the program has allocated and not yet freed.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The service's answer: `count` articles of one solution each, whose page is `pageSize` bytes of text.
std::string searchAnswer(int count, std::size_t pageSize) {
  nlohmann::json articles = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const auto number = std::to_string(i);
    articles.push_back(
        {{"resource_id", "res-" + number},
         {"title", "Article " + number},
         {"solutions",
          {{{"id", "sol-" + number},
            {"content", "<p>" + std::string(pageSize, static_cast<char>('a' + i % 26)) + "</p>"},
            {"metadata",
             {{"title", "T" + number}, {"subtitle", "S" + number}, {"url", "https://h.example.com/"}}}}}}});
  }
  return articles.dump();
}

class ReviewRowMemory : public ::testing::Test {
 protected:
  void SetUp() override { registerLibraryResources(); }

  // The articles the library's own client reads from the service's answer.
  std::vector<network::FAQ> search(const std::string& answer) {
    scope.service().setAnswer("POST", "/v1/solutions/search", support::Answer(200, answer));
    network::testing::Delivery<network::Result<std::vector<network::FAQ>>> found;
    client->getFAQs("password", found.completion());
    EXPECT_TRUE(found.wait());
    EXPECT_TRUE(found.get().isSuccess());
    return found.get().isSuccess() ? found.get().value() : std::vector<network::FAQ>{};
  }

  // The heap a screen showing these articles keeps once every row is on screen.
  static std::ptrdiff_t heldByScreen(std::vector<network::FAQ> faqs) {
    const auto before = static_cast<std::ptrdiff_t>(heapInUse());
    auto host = std::make_shared<platform::ViewController>();
    EXPECT_TRUE(host->view());
    auto screen = std::dynamic_pointer_cast<ReviewViewController>(
        platform::Storyboard("main").instantiateViewController(className<ReviewViewController>()));
    if (!screen) {
      ADD_FAILURE() << "no review screen";
      return 0;
    }
    screen->faqs = std::move(faqs);
    screen->appearance = std::make_shared<TarvikAppearance>();
    host->present(screen, false);
    drivers::runUntilIdle();
    screen->faqsTableView->layoutIfNeeded();
    EXPECT_EQ(screen->faqsTableView->indexPathsForVisibleRows().size(), screen->faqs.size());
    return static_cast<std::ptrdiff_t>(heapInUse()) - before;
  }

  support::ServiceScope scope;
  std::shared_ptr<network::TarvikClientService> client =
      std::make_shared<network::TarvikClientService>("api-key-1", -42, "conn-7", std::string("SESSION-9"));
};

TEST_F(ReviewRowMemory, ARowHoldsItsOwnArticleNotEveryArticleOfTheScreen) {
  constexpr int kArticles = 200;
  constexpr std::size_t kShortPage = 16;
  constexpr std::size_t kLongPage = 4096;
  auto shortPages = search(searchAnswer(kArticles, kShortPage));
  auto longPages = search(searchAnswer(kArticles, kLongPage));
  ASSERT_EQ(shortPages.size(), static_cast<std::size_t>(kArticles));
  ASSERT_EQ(longPages.size(), static_cast<std::size_t>(kArticles));

  const auto shortHeld = heldByScreen(std::move(shortPages));
  const auto longHeld = heldByScreen(std::move(longPages));
  // The longer pages cost a few copies of their text (the row's solution, the open row's page), not one
  // copy of every article per row (kArticles times as much).
  const auto extraText = static_cast<std::ptrdiff_t>(kArticles * (kLongPage - kShortPage));
  EXPECT_LT(longHeld - shortHeld, 10 * extraText)
      << "short pages: " << shortHeld << " bytes held, long pages: " << longHeld << " bytes held";
}

}  // namespace
}  // namespace tarvik::views
