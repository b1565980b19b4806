#pragma once

namespace tarvik::network {

// Lambdas joined into one visitor for std::visit.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace tarvik::network
