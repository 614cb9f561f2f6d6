#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/object/GameObject.h"

namespace Halcyra {

/// The text pieces and line breaks that the rich-text groups of one class give back, kept for reuse under one pool
/// transform. It holds handles, so a cached object that has been destroyed meanwhile is passed over.
class RichTextCache {
 public:
  /// Receives the objects that a group gives back which are neither pieces nor line breaks.
  using BackPool = Vell::Callback<void(Vell::Ref<Vell::GameObject>)>;

  static constexpr size_t MaxCount = 30;  ///< Of each kind; a further one is destroyed.
  static constexpr std::string_view TextItemName = "RichTextItem";
  static constexpr std::string_view NewLineName = "RichTextNewLine";

  /// Without a pool transform nothing is cached.
  void SetPool(const Vell::Ref<Vell::Transform>& poolTransform, const BackPool& backPoolCallback);
  /// Forgets the transform and the callback and empties both caches, leaving the cached objects alone.
  void ClearPool();
  /// Caches each piece and line break of the list, or destroys it when its cache is full; other objects go to the
  /// callback, or are destroyed without one. The list is emptied. Nothing happens without a pool transform.
  void PushPool(std::vector<Vell::Ref<Vell::GameObject>>& list);
  /// The last cached object of that name, active and at the local origin; none when there is none.
  Vell::Ref<Vell::GameObject> PopPool(std::string_view name);

  bool HasPool() const { return static_cast<bool>(PoolTransform); }
  size_t TextItemCacheCount() const { return TextChache.size(); }
  size_t NewLineCacheCount() const { return NewLineCache.size(); }

  Vell::Ref<Vell::Transform> PoolTransform;
  BackPool BackPoolCallback;
  std::vector<Vell::Ref<Vell::GameObject>> NewLineCache;
  std::vector<Vell::Ref<Vell::GameObject>> TextChache;  ///< Spelled as the scripts know it.

 private:
  void Keep(std::vector<Vell::Ref<Vell::GameObject>>& cache, Vell::GameObject& object) const;
};

}  // namespace Halcyra
