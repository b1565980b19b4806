#pragma once

#include "tarvik/Context.h"

namespace tarvik {

// Writes every key and value of `dict` into `receiver`: on a shared key the argument's value wins.
inline void merge(Context& receiver, const Context& dict) {
  if (!dict.is_object()) return;
  if (!receiver.is_object()) receiver = Context::object();
  for (const auto& [key, value] : dict.items()) receiver[key] = value;
}

template <class Map>
void merge(Map& receiver, const Map& dict) {
  for (const auto& [key, value] : dict) receiver.insert_or_assign(key, value);
}

}  // namespace tarvik
