#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Image.h"

namespace tarvik {

namespace detail {
inline std::string unqualifiedName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto template_at = name.find('<');
  const auto scope = name.rfind("::", template_at);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
}  // namespace detail

// The type's own name without its namespaces: nib name, storyboard identifier and reuse identifier.
template <class T>
[[nodiscard]] std::string className() {
  return detail::unqualifiedName(typeid(T));
}
// The dynamic type's name of an object.
template <class T>
[[nodiscard]] std::string className(const T& object) {
  return detail::unqualifiedName(typeid(object));
}

// The image of that name from the resource bundle (or the given bundle); nothing for no name or no image.
[[nodiscard]] platform::ImagePtr getImage(const std::optional<std::string>& imageName);
[[nodiscard]] platform::ImagePtr getImage(const std::optional<std::string>& imageName,
                                          const platform::Bundle* bundle);

// Whether the device is upright, falling back on the main screen's shape when it lies flat.
[[nodiscard]] bool isScreenPortrait();

}  // namespace tarvik
