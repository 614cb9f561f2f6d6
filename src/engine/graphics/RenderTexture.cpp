/*
 * Turns a wanted description into a consistent one and leaves the device work to Framebuffers.
 * Allocate does nothing while the texture holds device memory, and Release empties the handles so
 * that it can be allocated again. Temporary textures come from TemporaryPool and go back to it.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/TemporaryPool.h"
#include "engine/graphics/device/Framebuffers.h"
#include "engine/graphics/device/TargetFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<RenderTexture> RenderTexture::New(const RenderTextureDescriptor& descriptor) {
  if (!Guarded([&] { CheckSize(descriptor.width, descriptor.height); })) return nullptr;
  return Create<RenderTexture>(descriptor);
}

Ref<RenderTexture> RenderTexture::New(int width, int height, int depthBits, RenderTextureFormat format) {
  return New({width, height, depthBits, format});
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  return TemporaryPool::Instance().Borrow(descriptor);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
  return GetTemporary({width, height, depthBits, format});
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  // A pool that does not exist has lent nothing, so none is made just to take a texture back.
  if (TemporaryPool* pool = TemporaryPool::Existing()) pool->GiveBack(texture);
}

int RenderTexture::TemporaryCount() { return TemporaryPool::Instance().Count(); }

RenderTexture::RenderTexture(const RenderTextureDescriptor& wanted) : descriptor(wanted) {
  descriptor.format = TargetFormat::Concrete(wanted.format);
  // A depth format keeps its size and format but drops samples, mipmaps and cube: a request with 0
  // depth bits and 4 samples ends up with 16 bits and 1 sample.
  if (!HasColor()) descriptor = {wanted.width, wanted.height, std::max(wanted.depthBits, 16), wanted.format};
  // Cube faces are square, so the height follows the width: 512 x 256 becomes 512 x 512.
  if (descriptor.cube) descriptor.height = descriptor.width;
  if (descriptor.cube || descriptor.samples < 1) descriptor.samples = 1;
  SetSize(descriptor.width, descriptor.height, descriptor.mipmaps);
  SetWrap(TextureWrap::Clamp);
  skipsMipLevels = false;
}

// Copies the settings and not the pixels.
Ref<Object> RenderTexture::Clone() const {
  const Ref<RenderTexture> copy = New(descriptor);
  copy->CopySampling(*this);
  return copy;
}

bool RenderTexture::HasColor() const {
  return Format() != RenderTextureFormat::Depth && Format() != RenderTextureFormat::Shadowmap;
}

void RenderTexture::Allocate() {
  if (!IsAllocated()) Framebuffers::Allocate(*this);
}

void RenderTexture::Release() {
  // Emptying `framebuffer` is what makes IsAllocated false. The key is reset along with `variant`,
  // so that it does not describe attachments that are gone.
  for (GpuHandle* part : {&framebuffer, &resolved, &variant, &colorSamples, &depthBuffer, &handle}) *part = {};
  variantKey = 0;
}

void RenderTexture::Prepare() { Framebuffers::Resolve(*this); }

Bitmap RenderTexture::ToBitmap() { return Framebuffers::ReadBitmap(*this); }

// An estimate from the settings, the same whether or not memory is held. At 4 bytes a pixel, 256 x
// 256 takes 262144 bytes, or 349525 with mipmaps; with 4 samples and neither mipmaps nor depth it
// is 262144 + 4 x 262144 = 1310720.
int64_t RenderTexture::MemorySize() const {
  const int64_t pixels = int64_t{Width()} * Height();
  const int64_t image = pixels * TargetFormat::BytesOf(Format());
  const int64_t sampled = (MipCount() > 1 ? image + image / 3 : image) * (IsCube() ? 6 : 1);
  const int64_t depth = HasColor() && HasDepth() ? pixels * TargetFormat::BytesOf(RenderTextureFormat::Depth) : 0;
  return Samples() > 1 ? sampled + (image + depth) * Samples() : sampled + depth;
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
  using Maker = Ref<RenderTexture> (*)(int, int, int, RenderTextureFormat);
  // New and GetTemporary are overloaded, so the cast picks the form with four arguments; the
  // trailing values repeat its default arguments.
  type.Static("New", static_cast<Maker>(&New), 0, RenderTextureFormat::Default)
      .Static("GetTemporary", static_cast<Maker>(&GetTemporary), 0, RenderTextureFormat::Default)
      .Static("ReleaseTemporary", &ReleaseTemporary)
      .Property("Format", &RenderTexture::Format)
      .Property("DepthBits", &RenderTexture::DepthBits)
      .Property("Samples", &RenderTexture::Samples)
      .Property("IsAllocated", &RenderTexture::IsAllocated)
      .Method("Allocate", &RenderTexture::Allocate)
      .Method("Release", &RenderTexture::Release);
}

}  // namespace Vell
