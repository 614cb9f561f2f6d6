#pragma once

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

/// A vector that native code and scripts share: declare it as `std::shared_ptr<std::vector<T>>`, and include this
/// header where the class is described. Scripts index it from 0, and may pass a Lua array for a new one.
template <class T>
struct List {
  using Items = std::vector<T>;

  static const Type& Described() {
    static const Type& type = Describe();
    return type;
  }

 private:
  /// Stands in for the vector as a receiver, since a vector by itself crosses as a copy.
  using Shared = const std::shared_ptr<Items>&;

  static Items& Of(Shared list) {
    if (!list) throw Error("The list is nil");
    return *list;
  }
  /// How many items the list has; `#list` gives it too.
  static int Count(Shared list) { return static_cast<int>(Of(list).size()); }
  /// The item at an index from 0, as `list[i]` reads it. Throws for an index outside the list.
  static T Get(Shared list, int index) { return At(Of(list), index); }
  /// Replaces the item at an index from 0, as `list[i] = item` does. Throws for an index outside the list.
  static void Set(Shared list, int index, const T& item) { At(Of(list), index) = item; }
  /// Removes the item at an index from 0; those after it move down one. Throws for an index outside the list.
  static void RemoveAt(Shared list, int index) {
    if (index < 0 || index >= Count(list)) ThrowOutOfRange(index, list->size());
    list->erase(list->begin() + index);
  }

  static const Type& Describe() {
    TypeBuilder<Items>()
        .Static("New", [] { return std::make_shared<Items>(); })
        .Property("Count", &Count)
        .Property("Length", &Count)
        .Method("__len", &Count)
        .Method("__get", &Get)
        .Method("__set", &Set)
        // Puts an item at the end of the list.
        .Method("Add", [](Shared list, const T& item) { Of(list).push_back(item); })
        .Method("RemoveAt", &RemoveAt)
        // Removes every item.
        .Method("Clear", [](Shared list) { Of(list).clear(); })
        // A new Lua array of the items, from index 1; changing it leaves the list as it is.
        .Method("ToTable", [](Shared list) { return Of(list); });
    return TypeOf<Items>();
  }
};

template <class T>
struct Marshal<std::shared_ptr<std::vector<T>>> {
  using Items = std::vector<T>;
  static constexpr Shape shape{Shape::Kind::Instance, true, &List<T>::Described, shapesOf<T>, nullptr, Shape::ListName};

  static std::shared_ptr<Items> Read(CallFrame& frame, int slot) {
    if (frame.IsTable(slot)) return std::make_shared<Items>(Marshal<Items>::Read(frame, slot));
    return frame.ReadShared(slot, List<T>::Described()).template As<Items>();
  }
  static void Push(CallFrame& frame, const std::shared_ptr<Items>& list) {
    frame.PushShared(list ? Boxed{list, &List<T>::Described()} : Boxed{});
  }
};

template <class T>
struct Stored<std::shared_ptr<std::vector<T>>> {
  using Items = std::vector<T>;
  static constexpr StoredForm form{StoredForm::Kind::List, nullptr, &Stored<T>::form, true};
  static void Load(std::shared_ptr<Items>& list, const Json& json, LoadContext& context) {
    list = std::make_shared<Items>(LoadAs<Items>(json, context));
  }
  static void Clone(const std::shared_ptr<Items>& from, std::shared_ptr<Items>& to, const CloneMap& map) {
    to = from ? std::make_shared<Items>() : nullptr;
    if (from) Stored<Items>::Clone(*from, *to, map);
  }
};

}  // namespace Vell
