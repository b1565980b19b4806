#include "form/PathComponents.h"

#include "sdk/StringExtensions.h"

namespace tarvik::form {
namespace {

// Visits the non-empty trimmed pieces from the left, as the path reads, so that overlapping delimiters
// ("A:::B") split the same way everywhere.
template <class Visit>
void forEachPathComponent(std::string_view title, std::string_view delimiter, Visit visit) {
  std::size_t begin = 0;
  for (;;) {
    const auto end = delimiter.empty() ? std::string_view::npos : title.find(delimiter, begin);
    const auto piece = trimmingBlanks(title.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (!piece.empty()) visit(piece);
    if (end == std::string_view::npos) return;
    begin = end + delimiter.size();
  }
}

}  // namespace

void readPathComponents(std::string_view title, std::string_view delimiter,
                        std::vector<std::string_view>& components) {
  components.clear();
  forEachPathComponent(title, delimiter, [&](std::string_view piece) { components.push_back(piece); });
}

std::optional<std::string_view> lastPathComponent(std::string_view title, std::string_view delimiter) {
  std::optional<std::string_view> last;
  forEachPathComponent(title, delimiter, [&](std::string_view piece) { last = piece; });
  return last;
}

}  // namespace tarvik::form
