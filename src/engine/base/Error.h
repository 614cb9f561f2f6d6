#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Vell {

/// A failure with a text for the game's programmer. It ends as a logged error or as a Lua error, never as a crash.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

[[noreturn]] void ThrowOutOfRange(long long index, size_t size);

/// The element at an index that came from a script or from content; throws when there is none.
template <class Container>
decltype(auto) At(Container& container, long long index) {
  if (index < 0 || static_cast<size_t>(index) >= container.size()) ThrowOutOfRange(index, container.size());
  return container[static_cast<size_t>(index)];
}

}  // namespace Vell
