#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace tarvik::form {

struct Property;

// The fields a dropdown option reveals, read like a list of fields. The records are shared: every option
// that reveals a field refers to one record of it, and a copy of a list shares its records, so a form costs
// memory once per field however many options reveal it. Changing a field goes through `edit`, which first
// gives this list a record of its own (copy on write): an answer typed under one option stays there.
class SharedPropertyList {
  using Entries = std::vector<std::shared_ptr<Property>>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Property;
    using difference_type = std::ptrdiff_t;
    using pointer = const Property*;
    using reference = const Property&;

    const_iterator() = default;
    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      auto was = *this;
      ++at_;
      return was;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    friend class SharedPropertyList;
    explicit const_iterator(Entries::const_iterator at) : at_(at) {}
    Entries::const_iterator at_;
  };
  using iterator = const_iterator;
  using value_type = Property;

  SharedPropertyList() = default;
  // Each field becomes a record of its own.
  SharedPropertyList(
      std::vector<Property> fields);  // NOLINT(google-explicit-constructor): it is a list of them

  // The records of `pool` at the given positions, in that order, shared with it.
  [[nodiscard]] static SharedPropertyList picking(const SharedPropertyList& pool,
                                                  std::span<const std::size_t> positions);

  [[nodiscard]] std::size_t size() const { return fields_ ? fields_->size() : 0; }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] const Property& operator[](std::size_t at) const { return *(*fields_)[at]; }
  [[nodiscard]] const Property& front() const { return (*this)[0]; }
  [[nodiscard]] const_iterator begin() const {
    return fields_ ? const_iterator(fields_->cbegin()) : const_iterator();
  }
  [[nodiscard]] const_iterator end() const {
    return fields_ ? const_iterator(fields_->cend()) : const_iterator();
  }

  // The field at `at`, for changing: a record no other list or option sees. The reference lasts until this
  // list is next copied or changed.
  [[nodiscard]] Property& edit(std::size_t at);
  // Whether both lists refer to the very same record at `at` (tells shared records apart from copies).
  [[nodiscard]] bool sharesField(const SharedPropertyList& other, std::size_t at) const;
  // A list of values: a copy of every field.
  [[nodiscard]] std::vector<Property> toVector() const;
  // The same fields, field by field, in the same order (shared or not).
  [[nodiscard]] bool operator==(const SharedPropertyList& other) const;

 private:
  std::shared_ptr<Entries> fields_;  // never changed while shared
};

}  // namespace tarvik::form
