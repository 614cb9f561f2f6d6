#pragma once

#include <algorithm>

#include "engine/graphics/RenderTexture.h"

namespace Halcyra {

/// A texture of at least 1 x 1 pixels, borrowed from the pool for as long as this exists.
class WorkTexture : public Vell::Ref<Vell::RenderTexture> {
 public:
  WorkTexture(int width, int height, int depthBits = 0,
              Vell::RenderTextureFormat format = Vell::RenderTextureFormat::Default)
      : Ref(Vell::RenderTexture::GetTemporary(std::max(width, 1), std::max(height, 1), depthBits, format)) {}
  WorkTexture(const WorkTexture&) = delete;
  WorkTexture& operator=(const WorkTexture&) = delete;
  ~WorkTexture() {
    if (*this) Vell::RenderTexture::ReleaseTemporary(*this);
  }
};

}  // namespace Halcyra
