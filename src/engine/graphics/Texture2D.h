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

  /// A shared texture of one opaque white pixel.
  static Ref<Texture2D> White();
  /// A shared texture of one opaque black pixel.
  static Ref<Texture2D> Black();

  /// How the pixels are stored, such as `RGBA32` or a compressed format.
  TextureFormat Format() const { return format; }

  /// Gives the texture another size and format, with all bytes zero.
  void Reset(int width, int height, TextureFormat newFormat, bool mipmaps);

  /// A place outside the texture follows the wrap mode.
  Color GetPixel(int x, int y) const;
  /// The colour at texture coordinates from 0 to 1, blended from the four nearest pixels; outside, by the wrap mode.
  Color GetPixelBilinear(float u, float v) const;

  /// A place outside the texture is ignored.
  void SetPixel(int x, int y, const Color& color);

  /// All pixels, or those of a block, row by row from the bottom.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(const PixelRect& block) const;
  /// Changes every pixel, row by row from the bottom; `Apply` shows the change. Throws when there are fewer colours
  /// than pixels, or the texture is not readable.
  void SetPixels(std::span<const Color> colors);
  void SetPixels(const PixelRect& block, std::span<const Color> colors);
  std::vector<Color32> GetPixels32() const { return ToBitmap().pixels; }
  Bitmap ToBitmap() const;

  /// The bytes of the largest level, in the texture's own format.
  std::span<const uint8_t> RawData() const;
  /// Replaces the bytes of the largest level, in the texture's own format; `Apply` shows the change. Throws when there
  /// are too few bytes or the texture is not readable.
  void SetRawData(std::span<const uint8_t> bytes);

  /// Shows the changes from the next draw on. Without `keepReadable` the pixels can no longer be read or changed.
  void Apply(bool keepReadable = true);
  /// Whether the memory copy is kept, so that pixels can be read and changed; false after `Apply(false)`.
  bool IsReadable() const { return readable; }

  /// Replaces the texture with a PNG or JPEG picture. False, with nothing changed, when the bytes are neither.
  bool LoadImage(std::string_view bytes);
  /// The bytes of a PNG file of the pixels, with their alpha.
  std::string EncodeToPng() const { return ToBitmap().EncodePng(); }
  /// The bytes of a JPEG file of the pixels, without alpha, at a quality from 1 to 100.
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
