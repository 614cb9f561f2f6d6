#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/Ref.h"

namespace Vell {

template <class T>
concept ObjectClass = std::is_base_of_v<Object, T>;

template <class T>
concept TextLike = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

/// `std::map`, `std::unordered_map`, `OrderedMap` and their like.
template <class T>
concept MapLike = requires(T map) {
  map.begin()->first;
  map[map.begin()->first];
  map.size();
};

/// The number in a narrower integer type; throws when it does not fit.
[[noreturn]] void ThrowDoesNotFit(int64_t value);
template <class T>
T NarrowInteger(int64_t value) {
  // A 32-bit mask may be written signed or unsigned.
  const bool fits = sizeof(T) == 8 || static_cast<int64_t>(static_cast<T>(value)) == value ||
                    (sizeof(T) == 4 && value >= INT32_MIN && value <= UINT32_MAX);
  if (!fits) ThrowDoesNotFit(value);
  return static_cast<T>(value);
}

}  // namespace Vell
