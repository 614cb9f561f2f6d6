#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/RenderTexture.h"

namespace Vell {

/// The render textures that are lent out for short work.
class TemporaryPool : public Singleton<TemporaryPool> {
 public:
  /// How many frames a texture lies unused before it is destroyed.
  static constexpr int FramesKept = 16;

  TemporaryPool();

  Ref<RenderTexture> Borrow(const RenderTextureDescriptor& descriptor);
  void GiveBack(const Ref<RenderTexture>& texture);
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  struct Entry {
    RenderTextureDescriptor descriptor;  ///< As it was asked for.
    Ref<RenderTexture> texture;
    bool borrowed = true;
    int idleFrames = 0;
  };

  void DropUnused();

  std::vector<Entry> entries;
  Subscription frame;
};

}  // namespace Vell
