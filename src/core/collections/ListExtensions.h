#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/object/Ref.h"

namespace Halcyra {

namespace ArrayExtensions {

/// Each element as a `U`; empty where it is none.
template <class U, class T>
std::vector<Vell::Ref<U>> Cast(const std::vector<Vell::Ref<T>>& array) {
  std::vector<Vell::Ref<U>> cast;
  cast.reserve(array.size());
  for (const Vell::Ref<T>& element : array) cast.push_back(element.template As<U>());
  return cast;
}

/// Each distinct element once, in the order of first occurrence.
template <class T>
[[nodiscard]] std::vector<T> RemoveDuplicate(const std::vector<T>& array) {
  std::unordered_set<T> seen;
  std::vector<T> distinct;
  for (const T& element : array) {
    if (seen.insert(element).second) distinct.push_back(element);
  }
  return distinct;
}

/// Swaps every position with one drawn from the whole range, using the engine's random source.
template <class Items>
void Shuffle(Items& items) {
  const int count = static_cast<int>(std::size(items));
  for (int index = 0; index < count; ++index) std::swap(items[index], items[Vell::Random::Range(0, count)]);
}

}  // namespace ArrayExtensions

namespace ListExtensions {

/// Keeps the first occurrence of each element. Throws, with the list unchanged, when it holds a null.
template <class T>
void RemoveDuplicate(std::vector<T>& list) {
  if constexpr (std::is_pointer_v<T> || requires(const T& element) { element.operator->(); }) {
    if (std::ranges::any_of(list, [](const T& element) { return !element; })) throw Vell::Error("The list holds null.");
  }
  list = ArrayExtensions::RemoveDuplicate(list);
}

using ArrayExtensions::Shuffle;

}  // namespace ListExtensions

}  // namespace Halcyra
