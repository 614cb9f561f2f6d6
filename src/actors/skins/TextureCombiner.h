#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/ListComparer.h"
#include "engine/base/Rect.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture2D;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Packs textures into one atlas and remembers the result by the names of the textures, in any order. The cache does
/// not keep an atlas alive: one that nothing else holds goes with the unused assets and is packed again when asked.
/// Textures that share a name share an entry, whatever their pixels.
class TextureCombiner : public Vell::Singleton<TextureCombiner> {
 public:
  static void Describe(Vell::TypeBuilder<TextureCombiner>& type);

  /// A packed atlas, without a hold on it.
  struct AtlasCache {
    int32_t Atlas = 0;                   ///< The atlas's instance id; it may have gone.
    std::vector<Vell::Rect> AtlasRects;  ///< One for each packed texture, in texture coordinates.
    std::vector<std::string> names;      ///< The textures' names, in the order of `AtlasRects`.
  };

  static constexpr int maxAtlasSize = 4096;

  /// The atlas of the textures, with no gap between them and at most 4096 pixels a side, and the rectangle of each
  /// texture in the order given. Throws for an empty list or a missing texture.
  void Combine(std::span<const Vell::Ref<Vell::Texture2D>> textures, Vell::Ref<Vell::Texture2D>& atlas,
               std::vector<Vell::Rect>& rects);
  /// The atlas of the textures and the rectangle of each, in the order given, packed as the form above packs them;
  /// a remembered atlas that still exists is given again. Throws for an empty list or a missing texture.
  std::pair<Vell::Ref<Vell::Texture2D>, std::vector<Vell::Rect>> Combine(
      std::span<const Vell::Ref<Vell::Texture2D>> textures);

  /// How many atlases are remembered, alive or gone.
  int CacheCount() const { return static_cast<int>(cache.size()); }

 private:
  std::unordered_map<std::vector<std::string>, AtlasCache, ListComparer<std::string>> cache;
  std::vector<std::string> key;  ///< Reused by every call; empty between calls.
};

}  // namespace Halcyra
