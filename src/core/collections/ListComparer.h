#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Halcyra {

/// Compares lists by their elements. It is also the hash of a map keyed by lists.
template <class T>
struct ListComparer {
  /// The shared instance.
  static const ListComparer defaultComparer;

  bool Equals(const std::vector<T>& x, const std::vector<T>& y) const { return x == y; }

  /// The same for any order of the same elements; 0 for an empty list.
  int32_t GetHashCode(const std::vector<T>& list) const {
    size_t hash = 0;
    for (const T& element : list) hash ^= std::hash<T>()(element);
    return static_cast<int32_t>(hash);
  }

  size_t operator()(const std::vector<T>& list) const { return static_cast<uint32_t>(GetHashCode(list)); }
};

template <class T>
inline constexpr ListComparer<T> ListComparer<T>::defaultComparer{};

}  // namespace Halcyra
