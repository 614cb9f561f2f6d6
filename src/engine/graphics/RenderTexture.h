#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Texture.h"
#include "engine/object/Ref.h"

namespace Vell {

/// What a render texture is made of.
struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  int depthBits = 0;  ///< Above 0 gives a depth buffer, always with a stencil buffer.
  RenderTextureFormat format = RenderTextureFormat::Default;
  int samples = 1;       ///< Above 1 smooths edges, as far as the device can.
  bool mipmaps = false;  ///< The levels are made anew when the texture is sampled after being drawn into.
  bool cube = false;     ///< Six faces, each drawn upside down, as OpenGL lays them out.

  bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture that is drawn into. It starts clear black, and takes device memory from its first use.
/// One of a depth format has no colour and samples as its depth, from 0 (near) to 1 (far), in red.
class RenderTexture final : public Texture {
 public:
  static void Describe(TypeBuilder<RenderTexture>& type);

  /// A size below 1 or above `MaxSize` is a logged error and gives no texture.
  static Ref<RenderTexture> New(const RenderTextureDescriptor& descriptor);
  /// A texture of that size in pixels, with a depth buffer of `depthBits` bits; 0 for none.
  static Ref<RenderTexture> New(int width, int height, int depthBits = 0,
                                RenderTextureFormat format = RenderTextureFormat::Default);

  /// Borrows a texture from the pool, bilinear and clamped, with whatever was last drawn into it.
  static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
  /// The same for a texture of that size in pixels and depth bits; give it back with `ReleaseTemporary`.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);

  /// Gives a borrowed texture back; any other is ignored. The pool destroys those that lie unused for some frames.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);

  /// How many textures the pool has, borrowed or not.
  static int TemporaryCount();

  /// For `New`, which checks the size.
  explicit RenderTexture(const RenderTextureDescriptor& descriptor);

  /// As it was asked for, with `Default` and `DefaultHDR` replaced by what they stand for.
  const RenderTextureDescriptor& Descriptor() const { return descriptor; }
  /// How each pixel is stored; `Default` and `DefaultHDR` read as what they stand for.
  RenderTextureFormat Format() const { return descriptor.format; }
  /// The bits of the depth buffer; 0 when there is none.
  int DepthBits() const { return descriptor.depthBits; }
  /// Samples for each pixel: above 1 smooths edges, as far as the device can.
  int Samples() const { return descriptor.samples; }
  bool HasColor() const;
  bool HasDepth() const { return descriptor.depthBits > 0; }

  /// Takes the device memory now. Throws when the device refuses.
  void Allocate();
  /// Whether the texture holds device memory now.
  bool IsAllocated() const { return static_cast<bool>(framebuffer); }

  /// Gives the device memory back; the next use starts clear black again.
  void Release();

  /// Reads the colour back, limited to 0 to 1.
  Bitmap ToBitmap();

  bool IsCube() const override { return descriptor.cube; }
  int64_t MemorySize() const override;

 private:
  friend class Framebuffers;

  Ref<Object> Clone() const override;
  void Dispose() override { Release(); }
  void Prepare() override;

  RenderTextureDescriptor descriptor;
  GpuHandle framebuffer;    ///< What draws go to.
  GpuHandle resolved;       ///< With several samples, the framebuffer around the sampled texture.
  GpuHandle colorSamples;   ///< With several samples, the colour that draws go to.
  GpuHandle depthBuffer;    ///< The depth, unless the sampled texture is the depth itself.
  GpuHandle variant;        ///< What draws go to with a cube face or with borrowed depth.
  uint64_t variantKey = 0;  ///< What is attached to `variant`.
  uint64_t allocation = 0;  ///< Tells this allocation from all others in the process.
  int deviceSamples = 1;    ///< As many as the device gave.
  bool drawnSinceRead = false;
};

}  // namespace Vell
