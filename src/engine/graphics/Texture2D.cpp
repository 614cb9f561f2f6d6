/*
 * Keeps a picture's bytes in memory and uploads them when the texture is next bound. Pixel access
 * goes through the codec of the current format and works on the memory copy alone; Reset and Apply
 * mark it for upload, and Prepare carries that out. After Apply(false) reading and writing throw
 * at once, while the bytes themselves stay until Prepare has uploaded them. Reset, and whatever
 * goes through Assign, makes the texture readable again.
 */
#include "engine/graphics/Texture2D.h"

#include <algorithm>

#include "engine/graphics/AtlasPacker.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelCodec.h"
#include "engine/graphics/device/TextureUpload.h"
#include "engine/graphics/shader/DefaultTextures.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

// Maps any index into the range from 0 to size - 1; the size must not be 0. The second remainder
// makes negative indices positive: with 4 pixels, -1 repeats to 3. Mirroring has a period of twice
// the size and runs its second half backwards, so 5 becomes 2 and -1 becomes 0.
int WrapIndex(int index, int size, TextureWrap wrap) {
  if (wrap == TextureWrap::Clamp) return std::clamp(index, 0, size - 1);
  const int period = wrap == TextureWrap::Mirror ? 2 * size : size;
  const int phase = (index % period + period) % period;
  return phase < size ? phase : period - 1 - phase;
}

void CheckBlock(const Texture& texture, const PixelRect& block) {
  if (!block.FitsIn(texture.Width(), texture.Height())) throw Error("The block of pixels lies outside the texture");
}

// More than needed is accepted; callers ignore the surplus.
void CheckCount(size_t given, size_t needed, std::string_view things) {
  if (given < needed) throw Error("The texture needs {} {}, not {}", needed, things, given);
}

}  // namespace

Ref<Texture2D> Texture2D::New(int width, int height, TextureFormat format, bool mipmaps) {
  // Reset throws on a bad size, so the texture is released to the caller only once it has
  // succeeded.
  Owned<Texture2D> texture = Create<Texture2D>();
  texture->Reset(width, height, format, mipmaps);
  return texture.Release();
}

Ref<Texture2D> Texture2D::FromBitmap(const Bitmap& bitmap, TextureFormat format, bool mipmaps) {
  Owned<Texture2D> texture = Create<Texture2D>();
  texture->Assign(bitmap, format, mipmaps);
  return texture.Release();
}

Ref<Texture2D> Texture2D::White() { return static_cast<Texture2D&>(TextureOf(DefaultTexture::White)); }
Ref<Texture2D> Texture2D::Black() { return static_cast<Texture2D&>(TextureOf(DefaultTexture::Black)); }

Ref<Object> Texture2D::Clone() const {
  // The copy is made from the bytes in memory, including changes not yet applied, so they must
  // still be there.
  RequireReadable();
  const Ref<Texture2D> copy = New(Width(), Height(), format, wantsMipmaps);
  copy->data = data;
  copy->CopySampling(*this);
  return copy;
}

void Texture2D::Reset(int width, int height, TextureFormat newFormat, bool mipmaps) {
  // Only 0 x 0 escapes the check; 0 x 5 throws, before any member has changed.
  if (width != 0 || height != 0) CheckSize(width, height);
  data.assign(ByteSize(newFormat, width, height), 0);
  format = newFormat;
  wantsMipmaps = mipmaps;
  SetSize(width, height, mipmaps);
  readable = true;
  needsUpload = true;
}

void Texture2D::Assign(const Bitmap& bitmap, TextureFormat newFormat, bool mipmaps) {
  Reset(bitmap.width, bitmap.height, newFormat, mipmaps);
  // Reset has to run first: it sets the format that picks the codec, and it would zero the encoded
  // bytes.
  data = PixelCodec::Of(format).Encode(bitmap);
}

void Texture2D::RequireReadable() const {
  if (!readable) throw Error("The texture \"{}\" is not readable", Name());
}

Color Texture2D::GetPixel(int x, int y) const {
  // RawData throws when the texture is not readable. Returning here for an empty texture also
  // keeps WrapIndex from dividing by a size of 0.
  if (RawData().empty()) return Color::Clear;
  return PixelCodec::Of(format).Read(data, Width(), WrapIndex(x, Width(), WrapU()), WrapIndex(y, Height(), WrapV()));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves, hence the shift: on a width of 4, u = 0.5 gives x = 1.5, an even
  // blend of pixels 1 and 2. At u = 0, x is -0.5 and pixel -1 follows the wrap mode.
  const float x = u * static_cast<float>(Width()) - 0.5F;
  const float y = v * static_cast<float>(Height()) - 0.5F;
  const auto row = [&](int rowIndex) {
    const Color left = GetPixel(Math::FloorToInt(x), rowIndex);
    return Color::Lerp(left, GetPixel(Math::CeilToInt(x), rowIndex), x - std::floor(x));
  };
  return Color::Lerp(row(Math::FloorToInt(y)), row(Math::CeilToInt(y)), y - std::floor(y));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  RequireReadable();
  if (PixelRect{x, y, 1, 1}.FitsIn(Width(), Height())) PixelCodec::Of(format).Write(data, Width(), x, y, color);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels({0, 0, Width(), Height()}); }

std::vector<Color> Texture2D::GetPixels(const PixelRect& block) const {
  CheckBlock(*this, block);
  std::vector<Color> colors;
  // Widening before the multiplication keeps the product from overflowing an int.
  colors.reserve(static_cast<size_t>(block.width) * block.height);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) colors.push_back(GetPixel(block.x + x, block.y + y));
  }
  return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels({0, 0, Width(), Height()}, colors); }

void Texture2D::SetPixels(const PixelRect& block, std::span<const Color> colors) {
  CheckBlock(*this, block);
  // Checked before the first write, so too few colours leave the pixels as they were.
  CheckCount(colors.size(), static_cast<size_t>(block.width) * block.height, "colours");
  auto color = colors.begin();
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) SetPixel(block.x + x, block.y + y, *color++);
  }
}

Bitmap Texture2D::ToBitmap() const { return PixelCodec::Of(format).Decode(RawData(), Width(), Height()); }

// The span points into the texture's own bytes, so it must not be used after Reset, Assign or the
// release in Prepare.
std::span<const uint8_t> Texture2D::RawData() const {
  RequireReadable();
  return data;
}

void Texture2D::SetRawData(std::span<const uint8_t> bytes) {
  RequireReadable();
  CheckCount(bytes.size(), data.size(), "bytes");
  // Copies just as many bytes as the texture holds, so its size stays true to its format.
  std::copy_n(bytes.begin(), data.size(), data.begin());
}

void Texture2D::Apply(bool keepReadable) {
  RequireReadable();
  needsUpload = true;
  readable = keepReadable;
}

bool Texture2D::LoadImage(std::string_view bytes) {
  try {
    const Bitmap bitmap = Bitmap::Decode(bytes);
    // Decoding fails before anything changes, and so does a picture whose size Reset refuses; both
    // answer false. The format follows the picture's alpha, while the mipmap choice is kept. No
    // Apply is needed, since Reset asks for the upload.
    Assign(bitmap, bitmap.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, wantsMipmaps);
    return true;
  } catch (const Error&) {
    return false;
  }
}

void Texture2D::ReadPixels(const PixelRect& source, int x, int y) {
  // The x and y are the destination in this texture, and the block there must fit in it or
  // SetPixels throws.
  SetPixels({x, y, source.width, source.height}, Graphics::ReadPixels(source));
}

std::vector<Rect> Texture2D::PackTextures(std::span<const Ref<Texture2D>> textures, int padding, int maxSize,
                                          bool keepReadable) {
  CheckSize(maxSize, maxSize);
  std::vector<Bitmap> pictures;
  // All pictures are copied out before Assign overwrites this texture, so an unreadable one throws
  // with nothing changed. A null entry still adds an empty picture, which keeps the answers in
  // step with the input.
  for (const Ref<Texture2D>& texture : textures) pictures.push_back(texture ? texture->ToBitmap() : Bitmap());
  const Atlas atlas = PackAtlas(std::move(pictures), padding, maxSize);
  Assign(atlas.bitmap, format, wantsMipmaps);
  Apply(keepReadable);

  std::vector<Rect> regions;
  const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  for (const PixelRect& place : atlas.places) {
    // Divided by the size of the new atlas, which Assign has set: a place at 64 in a width of 256
    // starts at 0.25.
    regions.emplace_back(share(place.x, Width()), share(place.y, Height()), share(place.width, Width()),
                         share(place.height, Height()));
  }
  return regions;
}

void Texture2D::Prepare() {
  if (!needsUpload) return;
  const PixelCodec& codec = PixelCodec::Of(format);
  // The new texture must be bound before the upload fills it.
  RenewHandle();
  UploadPixels(*this, codec, data);
  filterable = CanFilter(codec);
  needsUpload = false;
  // Assigning a new vector frees the memory, where clear() would keep its capacity.
  if (!readable) data = std::vector<uint8_t>();
}

int64_t Texture2D::MemorySize() const {
  // The pixels count once, whether they lie in memory, on the device or in both.
  const auto largest = static_cast<int64_t>(ByteSize(format, Width(), Height()));
  // Each level has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... approaches 1/3:
  // 262144 bytes count as 349525.
  return MipCount() > 1 ? largest + largest / 3 : largest;
}

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
  using Self = Texture2D;
  type.Static("New", &Self::New, TextureFormat::RGBA32, false)
      .StaticProperty("White", &Self::White)
      .StaticProperty("Black", &Self::Black)
      .Property("Format", &Self::Format)
      .Property("IsReadable", &Self::IsReadable)
      .Method("Reset", &Self::Reset, TextureFormat::RGBA32, false)
      .Method("GetPixel", &Self::GetPixel)
      .Method("GetPixelBilinear", &Self::GetPixelBilinear)
      .Method("SetPixel", &Self::SetPixel)
      .Method("GetPixels", [](const Self& self) { return self.GetPixels(); })
      .Method("SetPixels", [](Self& self, std::span<const Color> colors) { self.SetPixels(colors); })
      .Method("RawData", [](const Self& self) { return std::string(self.RawData().begin(), self.RawData().end()); })
      .Method("SetRawData", [](Self& self, const std::vector<uint8_t>& bytes) { self.SetRawData(bytes); })
      .Method("Apply", &Self::Apply, true)
      .Method("LoadImage", &Self::LoadImage)
      .Method("EncodeToPng", &Self::EncodeToPng)
      .Method("EncodeToJpeg", &Self::EncodeToJpeg, 75)
      .Method(
          "ReadPixels",
          [](Self& self, const Rect& area, int x, int y) {
            self.ReadPixels(
                {Math::ToInt(area.x), Math::ToInt(area.y), Math::ToInt(area.width), Math::ToInt(area.height)}, x, y);
          },
          0, 0)
      .Method("PackTextures", &Self::PackTextures, 0, 2048, true);
}

}  // namespace Vell
