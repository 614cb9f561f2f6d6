/*
 * Lends render textures and takes them back for reuse by a later request with an equal descriptor.
 * Entries stay listed while lent, and a pass in the Present phase destroys those left idle.
 */
#include "engine/graphics/TemporaryPool.h"

#include "engine/application/Engine.h"

namespace Vell {

TemporaryPool::TemporaryPool() : frame(Engine::Phase(FramePhase::Present).Add([this] { DropUnused(); })) {}

Ref<RenderTexture> TemporaryPool::Borrow(const RenderTextureDescriptor& descriptor) {
  for (Entry& entry : entries) {
    if (entry.borrowed || entry.descriptor != descriptor || !entry.texture) continue;
    entry.borrowed = true;
    entry.idleFrames = 0;
    // The last borrower may have changed the sampling.
    entry.texture->SetFilter(FilterMode::Bilinear);
    entry.texture->SetWrap(TextureWrap::Clamp);
    entry.texture->SetMipBias(0);
    return entry.texture;
  }
  Ref<RenderTexture> texture = RenderTexture::New(descriptor);
  if (!texture) return nullptr;
  texture->SetName("Temporary");
  entries.push_back({descriptor, texture});
  return texture;
}

void TemporaryPool::GiveBack(const Ref<RenderTexture>& texture) {
  for (Entry& entry : entries) {
    if (entry.texture == texture) entry.borrowed = false;
  }
}

void TemporaryPool::DropUnused() {
  for (Entry& entry : entries) {
    // Only idle textures age, and Borrow resets the count; with 16 frames kept, the 17th idle pass
    // destroys the texture.
    if (!entry.borrowed && ++entry.idleFrames > FramesKept) DestroyImmediate(entry.texture);
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.texture; });
}

}  // namespace Vell
