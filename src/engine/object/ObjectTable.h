#pragma once

#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/object/Object.h"

namespace Vell {

/// Owns every object, from its constructor to the safe point after its destruction.
class ObjectTable : public Singleton<ObjectTable> {
 public:
  ~ObjectTable();

  void Add(Object& object);
  /// Forgets the object with that id, and makes `successor` the one with it when given.
  void Replace(int32_t id, Object* successor);
  Object* Find(int32_t id);
  /// Oldest first.
  void ForEach(FunctionRef<void(Object&)> visit) const;
  int Count() const { return living; }

  void DestroyNow(Object& object);
  void DestroyLater(Object& object, float delay);
  /// Deletes the object at the next safe point.
  void Bury(Object& object);

  /// Destroys the objects whose time has come.
  void DestroyPending();
  /// Also has the assets that only these held destroyed, once the destructors have let go of them.
  int DestroyUnusedAssets();
  void DestroyAll();
  /// Runs the destructors of the destroyed objects. No callback may be under way.
  void DeleteDestroyed();

 private:
  struct Entry {
    int32_t id;
    Object* object;  ///< Null once destroyed.
  };

  struct Sentence {
    Ref<Object> object;
    double due;  ///< In game time.
  };

  Entry* EntryOf(int32_t id);
  int DestroyWhere(FunctionRef<bool(Object&)> condition);

  std::vector<Entry> entries;  ///< By rising id.
  std::vector<Sentence> sentences;
  std::vector<std::unique_ptr<Object>> destroyed;
  int living = 0;
  bool unloading = false;
};

}  // namespace Vell
