#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>

namespace Halcyra::Endian {

/// The value with its bytes in the opposite order.
template <std::unsigned_integral T>
constexpr T ReverseBytes(T value) {
  auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
  std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

}  // namespace Halcyra::Endian
