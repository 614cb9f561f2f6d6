#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PixelRect.h"
#include "engine/graphics/Texture.h"
#include "engine/object/Ref.h"

namespace Vell {

/// A picture with a copy in memory. Changes to the copy are sure to show only after `Apply`. Only drawing it needs
/// OpenGL.
class Texture2D final : public Texture {
 public:
  static void Describe(TypeBuilder<Texture2D>& type);

  /// A texture whose bytes are all zero. A size of 0 x 0 makes an empty one, to be loaded or packed into.
  static Ref<Texture2D> New(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  static Ref<Texture2D> FromBitmap(const Bitmap& bitmap, TextureFormat format = TextureFormat::RGBA32,
                                   bool mipmaps = false);

  /// Shared textures of one pixel.
  static Ref<Texture2D> White();
  static Ref<Texture2D> Black();

  TextureFormat Format() const { return format; }

  /// Gives the texture another size and format, with all bytes zero.
  void Reset(int width, int height, TextureFormat newFormat, bool mipmaps);

  /// A place outside the texture follows the wrap mode.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;

  /// A place outside the texture is ignored.
  void SetPixel(int x, int y, const Color& color);

  /// All pixels, or those of a block, row by row from the bottom.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(const PixelRect& block) const;
  void SetPixels(std::span<const Color> colors);
  void SetPixels(const PixelRect& block, std::span<const Color> colors);
  std::vector<Color32> GetPixels32() const { return ToBitmap().pixels; }
  Bitmap ToBitmap() const;

  /// The bytes of the largest level, in the texture's own format.
  std::span<const uint8_t> RawData() const;
  void SetRawData(std::span<const uint8_t> bytes);

  /// Shows the changes from the next draw on. Without `keepReadable` the pixels can no longer be read or changed.
  void Apply(bool keepReadable = true);
  bool IsReadable() const { return readable; }

  /// Replaces the texture with a PNG or JPEG picture. False, with nothing changed, when the bytes are neither.
  bool LoadImage(std::string_view bytes);
  std::string EncodeToPng() const { return ToBitmap().EncodePng(); }
  std::string EncodeToJpeg(int quality = 75) const { return ToBitmap().EncodeJpeg(quality); }

  /// Copies a part of the current render target to a place in the memory copy.
  void ReadPixels(const PixelRect& source, int x, int y);

  /// Becomes an atlas of the textures, scaled down if they need more than `maxSize` pixels a side, and answers
  /// where each went, in texture coordinates. A missing texture gets an empty rectangle.
  std::vector<Rect> PackTextures(std::span<const Ref<Texture2D>> textures, int padding, int maxSize,
                                 bool keepReadable = true);

  int64_t MemorySize() const override;

 private:
  Ref<Object> Clone() const override;
  void Prepare() override;
  void RequireReadable() const;
  void Assign(const Bitmap& bitmap, TextureFormat newFormat, bool mipmaps);

  TextureFormat format = TextureFormat::RGBA32;
  std::vector<uint8_t> data;
  bool wantsMipmaps = false;
  bool readable = true;
  bool needsUpload = true;
};

}  // namespace Vell
