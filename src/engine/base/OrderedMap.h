#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vell {

/// What `OrderedMap` and `OrderedSet` share: a list of entries and a hash index into it.
/// Adding or erasing an entry leaves iterators and references to all others valid.
template <class Key, class Entry, class Hash>
class OrderedTable {
 public:
  using key_type = Key;
  using value_type = Entry;
  using iterator = typename std::list<Entry>::iterator;
  using const_iterator = typename std::list<Entry>::const_iterator;

  OrderedTable() = default;
  OrderedTable(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) insert(entry);
  }
  OrderedTable(const OrderedTable& other) {
    for (const Entry& entry : other) insert(entry);
  }
  OrderedTable(OrderedTable&&) noexcept = default;
  OrderedTable& operator=(OrderedTable other) noexcept {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }
  ~OrderedTable() = default;

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  Entry& front() { return entries.front(); }
  Entry& back() { return entries.back(); }
  const Entry& front() const { return entries.front(); }
  const Entry& back() const { return entries.back(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool contains(const Key& key) const { return index.contains(key); }

  iterator find(const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = index.find(key);
    return found == index.end() ? end() : const_iterator(found->second);
  }

  /// Appends an entry unless its key is there already.
  std::pair<iterator, bool> insert(Entry entry) {
    if (const auto found = find(KeyOf(entry)); found != end()) return {found, false};
    return {Append(std::move(entry)), true};
  }

  /// An erased entry is destroyed only once the table is whole again, so its destructor may use the table.
  iterator erase(const_iterator place) {
    const auto next = std::next(entries.erase(place, place));
    index.erase(KeyOf(*place));
    std::list<Entry> erased;
    erased.splice(erased.end(), entries, place);
    return next;
  }
  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  template <class Predicate>
  size_t EraseIf(Predicate matches) {
    const size_t before = size();
    for (auto place = begin(); place != end();) place = matches(*place) ? erase(place) : std::next(place);
    return before - size();
  }
  void clear() {
    std::list<Entry> erased;
    erased.swap(entries);
    index.clear();
  }

  /// A copy of the keys, to walk while the table changes.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const Entry& entry : entries) keys.push_back(KeyOf(entry));
    return keys;
  }

 protected:
  template <class... Arguments>
  iterator Append(Arguments&&... arguments) {
    const auto place = entries.emplace(entries.end(), std::forward<Arguments>(arguments)...);
    index.emplace(KeyOf(*place), place);
    return place;
  }

 private:
  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Key, Entry>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  std::list<Entry> entries;
  std::unordered_map<Key, iterator, Hash> index;
};

/// A hash set that is walked in the order in which its keys were added.
template <class Key, class Hash = std::hash<Key>>
class OrderedSet : public OrderedTable<Key, Key, Hash> {
 public:
  using OrderedTable<Key, Key, Hash>::OrderedTable;
};

/// A hash map that is walked in the order in which its keys were added.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap : public OrderedTable<Key, std::pair<const Key, Value>, Hash> {
  using Table = OrderedTable<Key, std::pair<const Key, Value>, Hash>;

 public:
  using mapped_type = Value;
  using Table::Table;
  using typename Table::iterator;

  template <class... Arguments>
  std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
    if (const auto found = this->find(key); found != this->end()) return {found, false};
    return {this->Append(std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(std::forward<Arguments>(arguments)...)),
            true};
  }
  /// A key that is there already keeps its place.
  std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
    const auto found = this->find(key);
    if (found == this->end()) return {this->Append(key, std::move(value)), true};
    found->second = std::move(value);
    return {found, false};
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  /// The value of a key, or null.
  Value* Find(const Key& key) {
    const auto found = this->find(key);
    return found == this->end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const {
    const auto found = this->find(key);
    return found == this->end() ? nullptr : &found->second;
  }

  /// A copy of the values, to walk while the map changes.
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(this->size());
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }
};

}  // namespace Vell
