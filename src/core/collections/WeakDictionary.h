#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"

namespace Halcyra {

/// A map that does not keep its values alive. The key of a value that has gone stays until it is removed.
template <class K, class V>
class WeakDictionary {
 public:
  /// The value, or null once it has gone. Throws for a key that is not in the map.
  std::shared_ptr<V> operator[](const K& key) const {
    const auto* entry = entries.Find(key);
    if (!entry) throw Vell::Error("The key is not in the dictionary.");
    return entry->lock();
  }

  /// Throws when the key's value still exists.
  void Add(const K& key, const std::shared_ptr<V>& value) {
    std::weak_ptr<V>& entry = entries[key];
    if (!entry.expired()) throw Vell::Error("key exists");
    entry = value;
  }

  /// Null when the key is absent or its value has gone.
  std::shared_ptr<V> TryGetValue(const K& key) const {
    const auto* entry = entries.Find(key);
    return entry ? entry->lock() : nullptr;
  }

  bool ContainsKey(const K& key) const { return entries.contains(key); }
  bool Remove(const K& key) { return entries.erase(key) > 0; }
  void TryRemove(const K& key) { Remove(key); }

  /// A live view, in the order added.
  auto Keys() const { return std::views::keys(entries); }

  /// Each key's value or null, in the order of the keys.
  std::vector<std::shared_ptr<V>> Values() const {
    std::vector<std::shared_ptr<V>> values;
    for (const auto& entry : entries) values.push_back(entry.second.lock());
    return values;
  }

  /// Removes the keys whose values have gone.
  void GC() {
    entries.EraseIf([](const auto& entry) { return entry.second.expired(); });
  }

 private:
  Vell::OrderedMap<K, std::weak_ptr<V>> entries;
};

}  // namespace Halcyra
