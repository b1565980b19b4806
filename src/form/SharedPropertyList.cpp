/*
 * Holds fields behind shared pointers at two levels, the list and each field, so that copies of a
 * list share storage until `edit` copies what it is about to change.
 */
#include "tarvik/form/SharedPropertyList.h"

#include <algorithm>

#include "tarvik/form/Property.h"

namespace tarvik::form {

SharedPropertyList::SharedPropertyList(std::vector<Property> fields) {
  // An empty input allocates nothing and leaves the list without storage.
  if (fields.empty()) return;
  fields_ = std::make_shared<Entries>();
  fields_->reserve(fields.size());
  for (auto& field : fields) fields_->push_back(std::make_shared<Property>(std::move(field)));
}

SharedPropertyList SharedPropertyList::picking(const SharedPropertyList& pool,
                                               std::span<const std::size_t> positions) {
  SharedPropertyList picked;
  if (positions.empty()) return picked;
  picked.fields_ = std::make_shared<Entries>();
  picked.fields_->reserve(positions.size());
  // `at` throws on a position outside the pool; the picked list points at the pool's own field
  // records.
  for (const auto at : positions) picked.fields_->push_back(pool.fields_->at(at));
  return picked;
}

Property& SharedPropertyList::edit(std::size_t at) {
  // The list is unshared first, then the field, so an edit never shows through another list; after
  // it, `sharesField` for that position is false.
  if (fields_.use_count() > 1) fields_ = std::make_shared<Entries>(*fields_);
  auto& field = fields_->at(at);
  if (field.use_count() > 1) field = std::make_shared<Property>(*field);
  return *field;
}

bool SharedPropertyList::sharesField(const SharedPropertyList& other, std::size_t at) const {
  // Compares record identity, not field values.
  return at < size() && at < other.size() && (*fields_)[at] == (*other.fields_)[at];
}

std::vector<Property> SharedPropertyList::toVector() const {
  return {begin(), end()};
}

bool SharedPropertyList::operator==(const SharedPropertyList& other) const {
  // Unlike `sharesField`, this compares field values.
  return size() == other.size() && std::equal(begin(), end(), other.begin());
}

}  // namespace tarvik::form
