/*
 * Checks render textures by drawing known colours into them and reading pixels back. A target is
 * made, a blit or draw fills it, and PixelOf or ScreenPixel tells what arrived. The fixture's
 * screen is 16 by 16 pixels with y counted upwards, and the expected positions and counts rest on
 * that size.
 */
#include "GraphicsFixture.h"
#include "engine/base/Files.h"
#include "engine/graphics/ScreenCapture.h"

namespace Testing {
namespace {

using namespace Vell;
using RenderTextureTest = GraphicsFixture;
using enum RenderTextureFormat;

TEST_F(RenderTextureTest, EachFormatKeepsWhatItCanHold) {
  const std::pair<RenderTextureFormat, Color> cases[] = {
      {Default, {1, 0.5F, 0, 1}},    {ARGB2101010, {1, 0.5F, 0, 1}}, {R8, Color::Red},
      {DefaultHDR, {4, 0.5F, 0, 1}}, {ARGBFloat, {4, 0.5F, 0, 1}},   {ARGB64, {4, 0.5F, 0, 1}},
      {RHalf, {4, 0, 0, 1}},         {RFloat, {4, 0, 0, 1}},
  };
  for (const auto& [format, expected] : cases) {
    const Ref<RenderTexture> target = RenderTexture::New(3, 3, 0, format);
    EXPECT_THAT(PixelOf(target, 1, 1), IsColor(Color::Black));
    // Writes more than some formats can hold: Default clamps the red 4 to 1, R8 also drops green,
    // and RFloat keeps the 4 but no green. ARGB64 must keep the 4 too, although the device reports
    // it as unsupported.
    Graphics::Blit(nullptr, target, Drawing("vec4(4, 0.5, 0, 1)"));
    EXPECT_THAT(PixelOf(target, 1, 1), IsColorWithAlpha(expected)) << NameOf(format);
  }
  EXPECT_FALSE(GraphicsDevice::Supports(ARGB64));
  EXPECT_TRUE(GraphicsDevice::Supports(Default));
}

TEST_F(RenderTextureTest, AnImpossibleSizeIsALoggedErrorAndNoTexture) {
  EXPECT_FALSE(RenderTexture::New(0, 4));
  EXPECT_FALSE(RenderTexture::GetTemporary(4, 1 << 20));
  EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(RenderTextureTest, BlitsKeepTheOrientationIgnoreDepthAndMayBeInPlace) {
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(2, 2, 24);
  Graphics::SetTarget(target);
  // Lies almost at the front of the depth range, so a blit that tested depth would be hidden
  // behind it.
  Graphics::Draw(Cover(FlatMaterial(), -0.9F));
  Graphics::Blit(QuartersTexture(), target);
  // Swaps the two rows while reading and writing the same texture. A texel is 0.5 high, so uv.y
  // 0.25 reads from 0.75 and 0.75 from 0.25, which brings blue from the top left to the bottom
  // left.
  Graphics::Blit(target, target,
                 Drawing("texture(_MainTex, uv + vec2(0, _MainTex_TexelSize.y * sign(0.5 - uv.y)))", "",
                         "uniform sampler2D _MainTex; uniform vec4 _MainTex_TexelSize;"));
  Graphics::Blit(target, nullptr);
  EXPECT_THAT(ScreenPixel(0, 0), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(15, 15), IsColor(Color::Green));
}

TEST_F(RenderTextureTest, DepthIsBorrowedCopiedAndSampled) {
  const Ref<RenderTexture> color = RenderTexture::New(16, 16);
  const Ref<RenderTexture> depth = RenderTexture::New(16, 16, 24, Depth);
  Graphics::Draw(Cover(FlatMaterial(), -0.5F));
  Graphics::CopyDepth(*Graphics::ScreenTexture(), *depth);

  // Smaller depth is nearer: against the copied -0.5 the quad at 0 is hidden and the one at -0.8
  // shows.
  Graphics::SetTarget({color, depth});
  Graphics::Draw(Cover(FlatMaterial(Color::Red), 0));
  EXPECT_THAT(PixelOf(color, 8, 8), IsColor(Color::Black));
  Graphics::Draw(Cover(FlatMaterial(Color::Red), -0.8F));
  EXPECT_THAT(PixelOf(color, 8, 8), IsColor(Color::Red));

  Graphics::Blit(depth, nullptr);
  // Clip depth -0.8 is stored as (-0.8 + 1) / 2 = 0.1.
  EXPECT_NEAR(Middle().r, 0.1F, 0.01F);
  // Setting the colour alone lets go of the borrowed depth; otherwise the quad at 0.9 would lose
  // against the stored -0.8.
  Graphics::SetTarget(color);
  Graphics::Draw(Cover(FlatMaterial(Color::Green), 0.9F));
  EXPECT_THAT(PixelOf(color, 8, 8), IsColor(Color::Green));
}

TEST_F(RenderTextureTest, SeveralSamplesSoftenAnEdge) {
  DrawCall call = Cover(FlatMaterial());
  call.matrix = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 20));
  const auto softPixels = [&](int samples) {
    Graphics::SetScreenSamples(samples);
    Graphics::Draw(call);
    return CountPixels(ScreenPixels(), IsColor(Color::Gray, 100));
  };
  // With one sample a pixel is either covered or not, so no in-between shade can appear along the
  // tilted edge.
  EXPECT_EQ(softPixels(1), 0);
  EXPECT_GT(softPixels(4), 8);
}

TEST_F(RenderTextureTest, EachFaceOfACubeIsItsOwnTarget) {
  const Ref<RenderTexture> cube = RenderTexture::New({.width = 4, .height = 4, .depthBits = 16, .cube = true});
  Graphics::SetTarget({cube, {}, CubeFace::NegativeY});
  Graphics::Clear(Color::Red, true);
  const Ref<Material> material = Drawing("texture(_Sky, vec3(0, uv.y - 0.5, 0))", "", "uniform samplerCube _Sky;");
  material->SetTexture("_Sky", cube);
  Graphics::Blit(nullptr, nullptr, material);
  // The lower half of the screen looks towards negative y, the face that was cleared; the upper
  // half sees the opposite face, which must have stayed black.
  EXPECT_THAT(ScreenPixel(8, 2), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(8, 13), IsColor(Color::Black));
}

TEST_F(RenderTextureTest, TemporariesAreReusedAndThenDropped) {
  const Ref<RenderTexture> first = RenderTexture::GetTemporary(4, 4);
  const Ref<RenderTexture> kept = RenderTexture::GetTemporary(4, 4);
  EXPECT_NE(first, kept);
  for (int frame = 0; frame < 40; ++frame) {
    RenderTexture::ReleaseTemporary(first);
    Step();
    ASSERT_EQ(RenderTexture::GetTemporary(4, 4), first);
  }
  // Forty frames of constant reuse did not drop it, but twenty idle ones do, and the reference
  // then tests false. The one never released stays counted.
  RenderTexture::ReleaseTemporary(first);
  Step(20);
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

TEST_F(RenderTextureTest, ASuperSizeCaptureDrawsAgainAndLeavesTheScreenAsItWas) {
  const Ref<Material> stripes = Drawing("vec4(mod(floor(gl_FragCoord.x), 2.0), 0, 0, 0)");
  const Subscription draw = Engine::Phase(FramePhase::Cameras).Add([&] { Graphics::Draw(Cover(stripes)); });
  Step();
  const Bitmap shown = ScreenPixels();
  const std::string path = folder.Path("shot.png");
  ScreenCapture::ToFile(path, 3);
  const Bitmap large = Bitmap::Decode(Files::Read(path));
  EXPECT_EQ(large.width, 48);
  // Columns 46 and 47 both fall on screen column 15 (46 / 3 and 47 / 3), so only a real redraw at
  // 48 pixels can tell them apart. The shader writes alpha 0, yet the file is opaque.
  EXPECT_THAT(large.At(46, 47), IsColorWithAlpha(Color::Black));
  EXPECT_THAT(large.At(47, 47), IsColorWithAlpha(Color::Red));
  EXPECT_EQ(LargestDifference(ScreenPixels(), shown), 0);
}

TEST_F(RenderTextureTest, AFrameStartsOnABlackScreenAndPixelsReadBackIntoATexture) {
  Graphics::Blit(QuartersTexture(), nullptr);
  const Ref<Texture2D> texture = Texture2D::New(2, 2);
  texture->ReadPixels({8, 0, 1, 1}, 1, 1);
  EXPECT_EQ(texture->GetPixel(1, 1), Color::Green);
  EXPECT_THROW(texture->ReadPixels({15, 0, 2, 2}, 0, 0), Error);
  Step();
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Black)), 256);
}

}  // namespace
}  // namespace Testing
