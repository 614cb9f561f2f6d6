#pragma once

#include <vector>

#include "core/collections/ListPool.h"

namespace Halcyra::DictionaryExtensions {

/// Removes the entries for which `filter(key, value)` answers true. The filter sees the whole map unchanged.
/// The sweep list comes from the list pool, so a filter may throw, or sweep another map.
template <class Map, class Filter>
void RemoveAll(Map& dictionary, const Filter& filter) {
  const PooledList<typename Map::key_type> sweepList;
  for (auto& [key, value] : dictionary) {
    if (filter(key, value)) sweepList->push_back(key);
  }
  for (const auto& key : *sweepList) dictionary.erase(key);
}

}  // namespace Halcyra::DictionaryExtensions
