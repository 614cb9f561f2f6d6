/*
 * Packs textures into an atlas and answers repeated requests from a cache keyed by the sorted
 * texture names. The cache holds only the atlas's instance id, so a hit counts only if that object
 * can still be found; otherwise the entry is dropped and the atlas packed anew. All calls share
 * the `key` buffer, so they must not overlap.
 */
#include "actors/skins/TextureCombiner.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The cached rectangles in the order of `textures`, each found by its texture's name; a name given twice takes
/// its cached places in turn.
std::vector<Rect> InCallOrder(const TextureCombiner::AtlasCache& entry, std::span<const Ref<Texture2D>> textures) {
  std::vector<bool> taken(entry.names.size());
  std::vector<Rect> rects;
  for (const Ref<Texture2D>& texture : textures) {
    // The list's size stands for "not found yet". The first match is kept as a fallback, and the
    // first free match wins. Example: for cached names [A, B, A], the call [A, A, B] takes places
    // 0, 2 and 1.
    size_t place = entry.names.size();
    for (size_t i = 0; i < entry.names.size(); ++i) {
      if (entry.names[i] != texture->Name()) continue;
      if (place == entry.names.size()) place = i;
      if (!taken[i]) {
        place = i;
        break;
      }
    }
    taken[place] = true;
    rects.push_back(entry.AtlasRects[place]);
  }
  return rects;
}

}  // namespace

void TextureCombiner::Combine(std::span<const Ref<Texture2D>> textures, Ref<Texture2D>& atlas,
                              std::vector<Rect>& rects) {
  if (textures.empty()) throw Error("There are no textures to combine.");
  if (std::ranges::any_of(textures, [](const Ref<Texture2D>& texture) { return !texture; })) {
    throw Error("A texture to combine is missing.");
  }
  key.clear();
  for (const Ref<Texture2D>& texture : textures) key.push_back(texture->Name());
  // Sorting makes [B, A] and [A, B] the same key, which is why a hit must put its rectangles back
  // into the caller's order.
  std::ranges::sort(key);

  if (const auto found = cache.find(key); found != cache.end()) {
    if (const Ref<Texture2D> cached = FindObject(found->second.Atlas).As<Texture2D>()) {
      atlas = cached;
      rects = InCallOrder(found->second, textures);
      key.clear();
      return;
    }
    cache.erase(found);
  }

  const Texture2D& first = *textures.front();
  // The format and the presence of mipmaps follow the first texture given, whatever the others
  // have.
  const Ref<Texture2D> made = Texture2D::New(0, 0, first.Format(), first.MipCount() > 1);
  made->SetName("Combined Atlas");
  made->SetHideFlags(HideFlags::DontSave);
  rects = made->PackTextures(textures, 0, maxAtlasSize, false);
  atlas = made;

  // `names` is filled in the order of the rectangles, not in the key's sorted order, so that the
  // two lists can be read side by side.
  AtlasCache entry{.Atlas = made.Id(), .AtlasRects = rects, .names = {}};
  for (const Ref<Texture2D>& texture : textures) entry.names.push_back(texture->Name());
  // The key is copied into the map, so clearing the buffer afterwards leaves the stored entry
  // whole.
  cache.insert_or_assign(key, std::move(entry));
  key.clear();
}

std::pair<Ref<Texture2D>, std::vector<Rect>> TextureCombiner::Combine(std::span<const Ref<Texture2D>> textures) {
  std::pair<Ref<Texture2D>, std::vector<Rect>> result;
  Combine(textures, result.first, result.second);
  return result;
}

void TextureCombiner::Describe(TypeBuilder<TextureCombiner>& type) {
  type.Alias("Halcyra.Singleton_TextureCombiner")
      // The one combiner, whose cache every caller shares; made at first use.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("Combine",
              [](TextureCombiner& self, const std::vector<Ref<Texture2D>>& textures) { return self.Combine(textures); })
      .Method("CacheCount", &TextureCombiner::CacheCount);
}

}  // namespace Halcyra
