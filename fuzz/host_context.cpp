// A host's context of any text (keys and values that need not be UTF-8, flat, in lists and nested) through
// the fallback mail's body and the ticket body's JSON text: neither throws, and the JSON text is always
// JSON a reader accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/JsonText.h"
#include "network/TicketBody.h"
#include "views/flow/MailBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const auto end = text.find('\x1f', start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  Context context = Context::object();
  for (std::size_t at = 0; at + 1 < parts.size(); at += 2) {
    const auto& key = parts[at];
    const auto& value = parts[at + 1];
    switch (key.size() % 3) {
      case 0:
        context[key] = value;
        break;
      case 1:
        context[key] = Context::array({value, 1, true});
        break;
      default:
        context[key] = Context{{value, Context::array({value})}};
    }
  }
  if (parts.size() % 2 == 1) context["tags"] = Context::array({parts.back()});

  (void)views::mailBodyText(context);
  const auto body = network::makeTicketBody({}, {}, context, {}, parts.front(), EnvironmentMode::Production);
  const auto json = network::compactJsonText(body);
  if (network::Json::parse(json, nullptr, false).is_discarded()) __builtin_trap();
  return 0;
}
