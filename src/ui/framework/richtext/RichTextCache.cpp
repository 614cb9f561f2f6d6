/*
 * Recycles the objects of rich text: Keep parks an object, inactive, under the pool transform, and
 * PopPool wakes the one parked last. Objects are told apart by name alone, so a piece that has
 * been renamed is treated as foreign by PushPool. Without a pool transform PushPool leaves its
 * list untouched.
 */
#include "ui/framework/richtext/RichTextCache.h"

#include "engine/object/Transform.h"

namespace Halcyra {

using namespace Vell;

void RichTextCache::SetPool(const Ref<Transform>& poolTransform, const BackPool& backPoolCallback) {
  PoolTransform = poolTransform;
  BackPoolCallback = backPoolCallback;
}

void RichTextCache::ClearPool() {
  PoolTransform = {};
  BackPoolCallback = nullptr;
  NewLineCache.clear();
  TextChache.clear();
}

void RichTextCache::PushPool(std::vector<Ref<GameObject>>& list) {
  if (!PoolTransform) return;
  // The callback may hand objects back again, so it works on the list as it was.
  const std::vector<Ref<GameObject>> given = std::exchange(list, {});
  for (const Ref<GameObject>& object : given) {
    if (!object) continue;
    if (object->Name() == TextItemName) {
      Keep(TextChache, *object);
    } else if (object->Name() == NewLineName) {
      Keep(NewLineCache, *object);
    } else if (const BackPool back = BackPoolCallback) {
      back(object);
    } else {
      Destroy(object);
    }
  }
}

void RichTextCache::Keep(std::vector<Ref<GameObject>>& cache, GameObject& object) const {
  // With 30 objects cached, the 31st is destroyed. The transform is tested here again because a
  // callback run earlier in the same PushPool loop may have called ClearPool.
  if (cache.size() >= MaxCount || !PoolTransform) return Destroy(Ref<GameObject>(&object));
  cache.emplace_back(&object);
  object.SetActive(false);
  object.GetTransform().SetParent(PoolTransform.Get(), false);
}

Ref<GameObject> RichTextCache::PopPool(std::string_view name) {
  std::vector<Ref<GameObject>>* cache = name == TextItemName  ? &TextChache
                                        : name == NewLineName ? &NewLineCache
                                                              : nullptr;
  // An unknown name leaves the cache pointer null, which skips the loop and returns an empty
  // handle.
  while (cache && !cache->empty()) {
    Ref<GameObject> object = std::move(cache->back());
    cache->pop_back();
    if (!object) continue;
    object->SetActive(true);
    object->GetTransform().SetLocalPosition({});
    return object;
  }
  return {};
}

}  // namespace Halcyra
