#pragma once

#include "engine/graphics/TextureFormat.h"
#include "engine/graphics/device/GpuHandle.h"
#include "engine/object/Object.h"

namespace Vell {

/// Anything that a shader can sample. Row 0 is the bottom row.
class Texture : public Object {
 public:
  /// The longest side that a texture may have, in pixels.
  static constexpr int MaxSize = 16384;

  static void Describe(TypeBuilder<Texture>& type);

  /// Shortens every mipmapped picture by this many of its largest levels when it is drawn.
  static void SetSkippedMipLevels(int count);

  /// The bounds put on every texture's anisotropy: (1, 1) switches it off, (1, 16) leaves it to each texture.
  static void SetAnisotropyLimits(int least, int most);

  /// In pixels.
  int Width() const { return width; }
  /// In pixels.
  int Height() const { return height; }
  /// How many levels of detail the texture has: 1 without mipmaps, else one for each halving of its size.
  int MipCount() const { return mipCount; }

  /// How the texture is sampled where it is drawn smaller than its pixels. Setting it sets `MagFilter` too.
  FilterMode Filter() const { return filter; }
  void SetFilter(FilterMode value) { filter = magFilter = value; }
  /// How it is sampled where it is drawn larger: `Point` keeps the pixels sharp, the others blend them.
  FilterMode MagFilter() const { return magFilter; }
  void SetMagFilter(FilterMode value) { magFilter = value; }

  /// The wrap mode along u; setting it sets both axes.
  TextureWrap Wrap() const { return wrapU; }
  void SetWrap(TextureWrap value) { wrapU = wrapV = value; }
  /// What sampling does beyond the edges across, along u: repeat, clamp or mirror.
  TextureWrap WrapU() const { return wrapU; }
  void SetWrapU(TextureWrap value) { wrapU = value; }
  /// What sampling does beyond the edges up, along v: repeat, clamp or mirror.
  TextureWrap WrapV() const { return wrapV; }
  void SetWrapV(TextureWrap value) { wrapV = value; }
  /// Sharpness at glancing angles, from 1 (off) to 16, within the limits that the quality settings put on it.
  int Anisotropy() const { return anisotropy; }
  void SetAnisotropy(int value) { anisotropy = value; }

  /// Added to the mip level; negative is sharper. Shaders read it from the texture's name with "_MipBias" appended.
  float MipBias() const { return mipBias; }
  void SetMipBias(float value) { mipBias = value; }

  virtual bool IsCube() const { return false; }

  /// Brings the device's copy up to date and binds it to a texture unit.
  void Bind(int unit);

 protected:
  /// Throws unless both sides are from 1 to `MaxSize`.
  static void CheckSize(int width, int height);

  void SetSize(int newWidth, int newHeight, bool mipmaps);

  /// Takes the filters, wrap modes, anisotropy and mip bias of another texture.
  void CopySampling(const Texture& other);

  /// Makes `handle` hold what is to be sampled.
  virtual void Prepare() = 0;

  /// Replaces `handle` with a new texture, bound and ready to be filled.
  void RenewHandle();

  GpuHandle handle;
  bool filterable = true;  ///< False for the formats that the device can only point-sample.
  bool skipsMipLevels = true;

 private:
  /// The sampling parameters as OpenGL has them.
  struct Sampling {
    FilterMode filter = FilterMode::Point;
    FilterMode magFilter = FilterMode::Point;
    TextureWrap wrapU = TextureWrap::Repeat;
    TextureWrap wrapV = TextureWrap::Repeat;
    int anisotropy = 0;
    int baseLevel = 0;

    bool operator==(const Sampling&) const = default;
  };

  int width = 0;
  int height = 0;
  int mipCount = 1;
  FilterMode filter = FilterMode::Bilinear;
  FilterMode magFilter = FilterMode::Bilinear;
  TextureWrap wrapU = TextureWrap::Repeat;
  TextureWrap wrapV = TextureWrap::Repeat;
  int anisotropy = 1;
  float mipBias = 0;
  Sampling applied;
};

}  // namespace Vell
