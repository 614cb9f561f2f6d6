/*
 * Checks textures on two sides: the pixels kept in memory, read with GetPixel, and what the device
 * shows when it samples them. Sampled is the bridge, blitting a texture into a target of the same
 * size and reading that back. Row 0 is the bottom row throughout. The quarters texture used here
 * has red and green below, blue and white above.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/Sprite.h"

namespace Testing {
namespace {

using namespace Vell;
using TextureTest = GraphicsFixture;

// The target is as large as the texture, so each of its pixels takes exactly one texel and x and y
// mean the same in both.
Color Sampled(const Ref<Texture>& texture, int x = 0, int y = 0) {
  const Ref<RenderTexture> target = RenderTexture::New(texture->Width(), texture->Height());
  Graphics::Blit(texture, target);
  return PixelOf(target, x, y);
}

TEST_F(TextureTest, EveryFormatReadsTheSameInMemoryAndOnTheDevice) {
  using enum TextureFormat;
  constexpr Color color(1, 0.6F, 0.2F, 0.4F);
  // Channels a format lacks read as 0 for colour and 1 for alpha, except that Alpha8 reads as
  // white. The chosen values are whole steps at 4 bits, such as 0.6 * 15 = 9; the tolerance is for
  // formats such as RGB565, where they are not.
  const std::pair<std::vector<TextureFormat>, Color> cases[] = {
      {{RGBA32, ARGB32, BGRA32, RGBA4444, ARGB4444, RGBAHalf, RGBAFloat, DXT5}, color},
      {{RGB24, RGB565, DXT1}, color.WithAlpha(1)},
      {{R8, RHalf, RFloat}, Color::Red},
      {{Alpha8}, {1, 1, 1, 0.4F}},
  };
  // Odd sizes bring out row padding and partial blocks.
  Bitmap bitmap(7, 9, Color::Black);
  // The patch reaches the last pixel, (6, 8), and starts at 4, on a block border, so no compressed
  // block has to mix it with black.
  bitmap.Paste(Bitmap(3, 5, color), 4, 4);
  for (const auto& [formats, expected] : cases) {
    for (const TextureFormat format : formats) {
      SCOPED_TRACE(NameOf(format));
      const Ref<Texture2D> texture = Texture2D::FromBitmap(bitmap, format, true);
      EXPECT_THAT(texture->GetPixel(6, 8), IsColorWithAlpha(expected, 5));
      EXPECT_THAT(Sampled(texture, 6, 8), IsColorWithAlpha(expected, 5));
    }
  }
  EXPECT_THROW(Texture2D::New(4, 4, ASTC_4x4), Error);
}

TEST_F(TextureTest, CompressedGradientsDecodeAsTheDeviceDecodesThem) {
  Bitmap bitmap(4, 4);
  for (uint8_t i = 0; i < 16; ++i) bitmap.pixels[i] = Color32(i * 16, 255 - i * 16, 0, i * 17);
  const Ref<Texture2D> texture = Texture2D::FromBitmap(bitmap, TextureFormat::DXT5);
  // A single 4 by 4 block takes 16 bytes, so there are no further mip levels.
  EXPECT_EQ(texture->RawData().size(), 16U);
  for (int i = 0; i < 16; ++i) {
    EXPECT_THAT(texture->GetPixel(i % 4, i / 4), IsColorWithAlpha(Sampled(texture, i % 4, i / 4), 3)) << i;
  }
}

TEST_F(TextureTest, ChangesShowAfterApplyAndAnUnreadableTextureStillDraws) {
  const Ref<Texture2D> texture = SolidTexture(Color::Red, 1);
  EXPECT_THAT(Sampled(texture), IsColor(Color::Red));
  texture->SetPixel(0, 0, Color::Green);
  // SetPixel touches only the copy in memory; the device keeps red until Apply.
  EXPECT_THAT(Sampled(texture), IsColor(Color::Red));
  // Uploads the change and gives up the readable copy, so drawing goes on working while GetPixel
  // throws.
  texture->Apply(false);
  EXPECT_THAT(Sampled(texture), IsColor(Color::Green));
  EXPECT_THROW(texture->GetPixel(0, 0), Error);
}

TEST_F(TextureTest, ReadingOutsideWrapsAndBadBlocksAreRefused) {
  const Ref<Texture2D> texture = QuartersTexture();
  // In a 2 by 2 texture (-1, 2) wraps to (1, 0), which is green, and clamps to (0, 1), which is
  // blue.
  EXPECT_EQ(texture->GetPixel(-1, 2), Color::Green);
  texture->SetWrap(TextureWrap::Clamp);
  EXPECT_EQ(texture->GetPixel(-1, 2), Color::Blue);
  // Texel centres lie at 0.25 and 0.75, so 0.5 is halfway between red and green. Clamping keeps v
  // = 0 within the bottom row.
  EXPECT_THAT(texture->GetPixelBilinear(0.5F, 0), IsColor({0.5F, 0.5F, 0}));
  EXPECT_THROW(texture->GetPixels({1, 0, 2, 1}), Error);
  EXPECT_THROW(texture->SetPixels(std::array{Color::Red}), Error);
  EXPECT_THROW(Texture2D::New(-1, 4), Error);
  EXPECT_THROW(Texture2D::New(100000, 4), Error);
}

TEST_F(TextureTest, PicturesSurviveEncodingTheRightWayUp) {
  Bitmap bitmap(16, 16, Color::Red);
  bitmap.Paste(Bitmap(16, 8, Color(0, 0, 1, 0.5F)), 0, 8);
  const Ref<Texture2D> loaded = Texture2D::New(0, 0);
  // The size 0 by 0 is only a start, as loading sets size and format. JPEG has no alpha, so the
  // half-transparent blue comes back opaque, and being lossy it needs a tolerance.
  ASSERT_TRUE(loaded->LoadImage(bitmap.EncodeJpeg(95)));
  EXPECT_EQ(loaded->Format(), TextureFormat::RGB24);
  EXPECT_THAT(loaded->GetPixel(3, 14), IsColorWithAlpha(Color::Blue, 8));

  const std::string png = bitmap.EncodePng();
  ASSERT_TRUE(loaded->LoadImage(png));
  EXPECT_FALSE(loaded->LoadImage(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(loaded->LoadImage("GIF89a"));
  // Still the complete PNG: the two refused loads must not have touched the pixels.
  EXPECT_EQ(loaded->GetPixels32(), bitmap.pixels);
}

TEST_F(TextureTest, AFilesFirstRowIsTheTopRow) {
  // One pixel wide, white above black, not compressed.
  using namespace std::string_view_literals;
  // The sv suffix carries the length; without it the data would end at its first zero byte.
  const Bitmap bitmap = Bitmap::Decode(
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\2\x08\0\0\0\0...."
      "\0\0\0\x0fIDAT\x78\1\1\4\0\xfb\xff\0\xff\0\0........\0\0\0\0IEND...."sv);
  EXPECT_THAT(bitmap.At(0, 1), IsColor(Color::White));
  EXPECT_THAT(bitmap.At(0, 0), IsColor(Color::Black));
}

TEST_F(TextureTest, AnAtlasHoldsEachTextureWhereItSaysEvenWhenScaledDown) {
  const std::array colors{Color::Red, Color::Green, Color::Blue};
  const std::vector textures{SolidTexture(colors[0], 8), SolidTexture(colors[1], 32), SolidTexture(colors[2], 16)};
  for (const int maxSize : {256, 16}) {
    const Ref<Texture2D> atlas = Texture2D::New(0, 0);
    const std::vector<Rect> places = atlas->PackTextures(textures, 0, maxSize);
    // At most 16 wide, the atlas cannot hold the 32-pixel texture unless it is scaled down. The
    // places are fractions of the atlas, in the order of the textures.
    EXPECT_LE(atlas->Width(), std::min(maxSize, 64));
    for (size_t i = 0; i < colors.size(); ++i) {
      EXPECT_THAT(atlas->GetPixelBilinear(places[i].Center().x, places[i].Center().y), IsColor(colors[i]));
    }
  }
  EXPECT_THROW(Texture2D::New(0, 0)->PackTextures(textures, 0, 1), Error);
}

TEST_F(TextureTest, MipBiasAndSkippedLevelsChooseASmallerLevel) {
  const Ref<Texture2D> texture = Texture2D::FromBitmap(QuartersTexture()->ToBitmap(), TextureFormat::RGBA32, true);
  texture->SetFilter(FilterMode::Point);
  // The uv stay below 0.25, inside the red texel, so any other colour must come from another
  // level. The 1 by 1 level averages red, green, blue and white to gray.
  const Ref<Material> material =
      Drawing("texture(_T, uv * 0.25, _T_MipBias)", "", "uniform sampler2D _T; uniform float _T_MipBias;");
  material->SetTexture("_T", texture);
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Red));
  texture->SetMipBias(10);
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Gray));
  texture->SetMipBias(0);
  // Three is more than this texture can skip, so its smallest level has to remain.
  Texture::SetSkippedMipLevels(3);
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Gray));
}

TEST_F(TextureTest, ACubeFaceIsSeenUprightFromInside) {
  const Ref<Cubemap> cube = Cubemap::New(2);
  cube->SetFilter(FilterMode::Point);
  cube->SetPixels(CubeFace::PositiveZ, QuartersTexture()->GetPixels());
  const Ref<Material> material = Drawing("texture(_Sky, vec3(uv - 0.5, 1))", "", "uniform samplerCube _Sky;");
  material->SetTexture("_Sky", cube);
  Graphics::Draw(Cover(material));
  EXPECT_THAT(ScreenPixel(2, 2), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(2, 13), IsColor(Color::Blue));
  // A flat texture bound to a cube sampler must read as black.
  material->SetTexture("_Sky", QuartersTexture());
  EXPECT_THAT(Drawn(Cover(material)), IsColor(Color::Black));
}

TEST_F(TextureTest, ASpriteKnowsItsCoordinatesAndKeepsWithinItsTexture) {
  const Ref<Texture2D> texture = Texture2D::New(64, 32);
  const Ref<Sprite> sprite = Sprite::New(texture, {16, 8, 32, 16}, {0, 1}, 16, {4, 2, 8, 4});
  EXPECT_EQ(sprite->OuterUv(), Vector4(0.25F, 0.25F, 0.75F, 0.75F));
  // The borders are left, bottom, right and top: 16 + 4 = 20, 8 + 2 = 10, 48 - 8 = 40 and 24 - 4 =
  // 20.
  EXPECT_EQ(sprite->InnerUv(), Vector4(20 / 64.0F, 10 / 32.0F, 40 / 64.0F, 20 / 32.0F));
  // At 16 pixels a unit the sprite is 2 by 1, and its pivot at the top left puts the whole height
  // below 0.
  EXPECT_EQ(sprite->GetBounds(), Bounds::MinMax({0, -1, 0}, {2, 0, 0}));
  EXPECT_THROW(Sprite::New(texture, {40, 0, 32, 16}), Error);
  EXPECT_THROW(sprite->SetOutline({{0, 0}}, {0, 1, 2}), Error);
}

}  // namespace
}  // namespace Testing
