/*
 * Keeps an entry for every object, sorted by id, and ends objects in two steps. Destroying runs
 * `Dispose`, clears the cell and buries the object; `DeleteDestroyed` runs the destructors later,
 * so pointers held by callbacks under way stay valid in between.
 */
#include "engine/object/ObjectTable.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Log.h"

namespace Vell {

ObjectTable::~ObjectTable() { DestroyAll(); }

void ObjectTable::Add(Object& object) {
  // New ids only rise, so appending keeps the order that the binary search in `EntryOf` needs.
  entries.push_back({object.InstanceId(), &object});
  ++living;
}

ObjectTable::Entry* ObjectTable::EntryOf(int32_t id) {
  const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
  return entry != entries.end() && entry->id == id && entry->object ? &*entry : nullptr;
}

void ObjectTable::Replace(int32_t id, Object* successor) {
  Entry* entry = EntryOf(id);
  if (!entry) return;
  entry->object = successor;
  if (!successor) --living;
}

Object* ObjectTable::Find(int32_t id) {
  const Entry* entry = EntryOf(id);
  return entry ? entry->object : nullptr;
}

void ObjectTable::ForEach(FunctionRef<void(Object&)> visit) const {
  // Goes by index up to a fixed count: a visitor may add objects, which can move the vector's
  // storage, and those are not visited.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (entries[i].object) visit(*entries[i].object);
  }
}

void ObjectTable::DestroyNow(Object& object) {
  // Stops a `Dispose` that leads back to its own object from running twice.
  if (std::exchange(object.dying, true)) return;
  Guarded([&] { object.Dispose(); });
  object.Cell()->object = nullptr;
  Replace(object.InstanceId(), nullptr);
  Bury(object);
}

void ObjectTable::DestroyLater(Object& object, float delay) {
  if (object.doomed || object.dying) return;
  object.doomed = !(delay > 0);
  // At game time 10 a delay of 2 falls due at 12; a delay of 0 or less falls due at the next
  // `DestroyPending`.
  sentences.push_back({object, object.doomed ? 0 : Time::PreciseGameTime() + delay});
}

void ObjectTable::Bury(Object& object) {
  object.dying = true;
  destroyed.emplace_back(&object);
}

void ObjectTable::DestroyPending() {
  const double now = Time::PreciseGameTime();
  // Callbacks may add sentences meanwhile; those are carried out too.
  for (size_t i = 0; i < sentences.size(); ++i) {
    if (sentences[i].object && sentences[i].due <= now) DestroyNow(*sentences[i].object);
  }
  std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object; });
}

int ObjectTable::DestroyWhere(FunctionRef<bool(Object&)> condition) {
  const int before = living;
  ForEach([&](Object& object) {
    if (condition(object)) DestroyNow(object);
  });
  return before - living;
}

int ObjectTable::DestroyUnusedAssets() {
  // Makes `DeleteDestroyed` search again, because an asset's destructor may drop the last handle
  // of another asset.
  unloading = true;
  return DestroyWhere(
      [](Object& object) { return !object.HasHideFlag(HideFlags::DontUnload) && object.IsUnusedAsset(); });
}

void ObjectTable::DestroyAll() {
  while (living > 0 || !destroyed.empty()) {
    DestroyWhere([](Object&) { return true; });
    DeleteDestroyed();
  }
}

void ObjectTable::DeleteDestroyed() {
  do {
    // A destructor may destroy further objects.
    for (size_t i = 0; i < destroyed.size(); ++i) std::exchange(destroyed[i], nullptr);
    destroyed.clear();
  } while (unloading && DestroyUnusedAssets() > 0);
  unloading = false;
  // With 100 entries and 40 living, 100 exceeds 80 and the 60 empty ones go. Waiting for that
  // share saves a sweep at every call.
  if (entries.size() > 2 * static_cast<size_t>(living)) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
  }
}

}  // namespace Vell
