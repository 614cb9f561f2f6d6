#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Stored.h"

namespace Halcyra {

/// A map with keys of any storable type. Templates store it as an array of `{"Key": ..., "Value": ...}`.
template <class TKey, class TValue>
class SerializableDictionary : public Vell::OrderedMap<TKey, TValue> {
 public:
  struct KeyValuePair {
    TKey Key{};
    TValue Value{};
  };

  /// Fills `data` with the entries.
  void OnBeforeSerialize() {
    data.clear();
    for (const auto& [key, value] : *this) data.push_back({key, value});
  }

  /// Replaces the entries by those of `data`, and drops it. Throws at a repeated key.
  void OnAfterDeserialize() {
    this->clear();
    for (KeyValuePair& pair : std::exchange(data, {})) {
      if (!this->try_emplace(pair.Key, std::move(pair.Value)).second) throw Vell::Error("A key is given twice.");
    }
  }

  std::vector<KeyValuePair> data;  ///< Filled only around storing and loading.
};

}  // namespace Halcyra

template <class TKey, class TValue>
struct Vell::Stored<Halcyra::SerializableDictionary<TKey, TValue>> {
  using Dictionary = Halcyra::SerializableDictionary<TKey, TValue>;
  static constexpr StoredForm form{StoredForm::Kind::Own, &TypeOf<Dictionary>};

  static void Load(Dictionary& dictionary, const Json& json, LoadContext& context) {
    for (const Json& pair : json.Items()) {
      context.Within(dictionary.data.size(), [&] {
        dictionary.data.push_back({LoadAs<TKey>(pair["Key"], context), LoadAs<TValue>(pair["Value"], context)});
      });
    }
    dictionary.OnAfterDeserialize();
  }

  static void Clone(const Dictionary& from, Dictionary& to, const CloneMap& map) {
    for (const auto& [key, value] : from) {
      auto& pair = to.data.emplace_back();
      Stored<TKey>::Clone(key, pair.Key, map);
      Stored<TValue>::Clone(value, pair.Value, map);
    }
    to.OnAfterDeserialize();
  }
};
