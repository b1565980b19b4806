#include "network/AnswerJson.h"

#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tarvik::network {
namespace {

// Builds the value as nlohmann's own DOM reader does, with one more check: an array or object opened
// deeper than kMaxAnswerDepth stops the parse. The reader itself keeps its state on the heap.
template <class JsonType>
class BoundedBuilder {
 public:
  using number_integer_t = typename JsonType::number_integer_t;
  using number_unsigned_t = typename JsonType::number_unsigned_t;
  using number_float_t = typename JsonType::number_float_t;
  using string_t = typename JsonType::string_t;
  using binary_t = typename JsonType::binary_t;

  explicit BoundedBuilder(JsonType& root) : root_(root) {}

  bool null() { return add(nullptr); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(number_integer_t value) { return add(value); }
  bool number_unsigned(number_unsigned_t value) { return add(value); }
  bool number_float(number_float_t value, const string_t&) { return add(value); }
  bool string(string_t& value) { return add(std::move(value)); }
  bool binary(binary_t& value) { return add(JsonType::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(JsonType::value_t::object); }
  bool start_array(std::size_t) { return open(JsonType::value_t::array); }
  bool key(string_t& name) {
    JsonType& object = *open_.back();
    if constexpr (kFindsByWalking) {
      auto& members = object.template get_ref<typename JsonType::object_t&>();
      if (members.size() >= kIndexedFrom) {
        member_ = &indexedMember(members, indexes_.back(), std::move(name));
        return true;
      }
    }
    member_ = &object[std::move(name)];  // a name read before: the later value wins
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    error_ = error.id;
    return false;
  }

  [[nodiscard]] std::int64_t error() const { return error_; }

 private:
  template <class Value>
  JsonType* place(Value&& value) {
    if (open_.empty()) {
      root_ = JsonType(std::forward<Value>(value));
      return &root_;
    }
    JsonType& parent = *open_.back();
    if (parent.is_array()) {
      parent.template get_ref<typename JsonType::array_t&>().emplace_back(std::forward<Value>(value));
      return &parent.template get_ref<typename JsonType::array_t&>().back();
    }
    *member_ = JsonType(std::forward<Value>(value));
    return member_;
  }

  template <class Value>
  bool add(Value&& value) {
    place(std::forward<Value>(value));
    return true;
  }

  bool open(typename JsonType::value_t kind) {
    if (open_.size() >= kMaxAnswerDepth) {
      error_ = kUnreadableAnswerCode;
      return false;
    }
    open_.push_back(place(JsonType(kind)));
    if constexpr (kFindsByWalking) indexes_.emplace_back();
    return true;
  }

  bool close() {
    open_.pop_back();
    if constexpr (kFindsByWalking) indexes_.pop_back();
    return true;
  }

  // An ordered object finds a name by walking its members: an answer of a million members would take hours.
  // From a few members on, names are found through an index of their hashes instead.
  static constexpr bool kFindsByWalking = std::is_same_v<JsonType, nlohmann::ordered_json>;
  static constexpr std::size_t kIndexedFrom = 16;
  using HashIndex = std::unordered_multimap<std::size_t, std::size_t>;  // hash of a name, member position

  template <class Members>
  JsonType& indexedMember(Members& object, HashIndex& index, string_t name) {
    // The members as the list they are (the object's own [] takes names).
    auto& members = static_cast<typename Members::Container&>(object);
    const std::hash<string_t> hash;
    if (index.empty()) {
      for (std::size_t at = 0; at < members.size(); ++at) index.emplace(hash(members[at].first), at);
    }
    const auto nameHash = hash(name);
    const auto [first, last] = index.equal_range(nameHash);
    for (auto it = first; it != last; ++it) {
      if (members[it->second].first == name) return members[it->second].second;
    }
    index.emplace(nameHash, members.size());
    members.emplace_back(std::move(name), nullptr);
    return members.back().second;
  }

  JsonType& root_;
  std::vector<JsonType*> open_;     // the arrays and objects not yet closed, outermost first
  JsonType* member_ = nullptr;      // the object member whose value comes next
  std::vector<HashIndex> indexes_;  // beside `open_`, for ordered objects only
  std::int64_t error_ = 0;
};

}  // namespace

template <class JsonType>
AnswerJson<JsonType> readAnswerJson(std::string_view body) noexcept {
  AnswerJson<JsonType> answer;
  try {
    BoundedBuilder<JsonType> builder(answer.value);
    const bool read = JsonType::sax_parse(body.begin(), body.end(), &builder);
    if (!read) {
      answer.error = builder.error() != 0 ? builder.error() : kUnreadableAnswerCode;
      answer.value = JsonType();
    }
  } catch (...) {
    // Out of memory, or anything else the reader may throw: the answer can't be read, the process goes on.
    answer.value = JsonType();
    answer.error = kUnreadableAnswerCode;
  }
  return answer;
}

template AnswerJson<nlohmann::json> readAnswerJson(std::string_view) noexcept;
template AnswerJson<nlohmann::ordered_json> readAnswerJson(std::string_view) noexcept;

}  // namespace tarvik::network
