/*
 * Checks the effects that work on a camera's finished picture (grey, wave and height fog) and the
 * grass that bends away from obstacles. Most tests render a plain picture first, add the
 * component, render again and compare the two, so the scene must not change in between. Materials
 * and overlay cameras are held through Ref, which turns false once the object is destroyed; that
 * is how ownership is checked.
 */
#include "WeatherFixture.h"
#include "environment/effects/HightFogEffect.h"
#include "environment/effects/KyrnGrass.h"
#include "environment/effects/KyrnPPGrey.h"
#include "environment/effects/KyrnWaveEffect.h"

namespace Testing {
namespace {

using ImageEffectsTest = WeatherFixture;

constexpr int KeptLayer = 8;

TEST_F(ImageEffectsTest, TheKeptLayerStaysRedOverGrey) {
  // Three different channels make the grey conversion visible: 0.299 * 0.2 + 0.587 * 0.4 + 0.114 *
  // 0.9 is about 0.397, which each channel of the background must then show.
  Wall({0, 0, 8}, 20, Color(0.2F, 0.4F, 0.9F));
  GameObject& red = Wall({0, 0, 5}, 1, Color::Red);
  red.SetLayer(KeptLayer);
  KyrnPPGrey& grey = camera.GetGameObject().AddComponent<KyrnPPGrey>();
  grey.tempCameraLayers = Layers::Mask(KeptLayer);
  Step(2);
  SavePicture(ScreenPixels(), "grey-kept-red");
  EXPECT_THAT(Centre(), IsColor(Color::Red, 2));
  const Color background = ScreenPixel(4, 4);
  EXPECT_NEAR(background.r, background.b, 2.0F / 255);
  EXPECT_NEAR(background.r, 0.299F * 0.2F + 0.587F * 0.4F + 0.114F * 0.9F, 3.0F / 255);
  ASSERT_NE(grey.OverlayOf(camera), nullptr);
  EXPECT_EQ(grey.OverlayOf(camera)->CullingMask(), Layers::Mask(KeptLayer));
  // The overlay draws after the main camera, on top of the grey picture. The main camera has to
  // give up the layer, or the red wall would be drawn there too.
  EXPECT_EQ(grey.OverlayOf(camera)->Depth(), camera.Depth() + 1);
  EXPECT_FALSE(camera.CullingMask().Contains(KeptLayer));

  grey.tempCameraLayers = 0;
  Step(2);
  const Color middle = Centre();
  EXPECT_NEAR(middle.r, middle.g, 2.0F / 255) << "nothing is kept: all of it is grey";
}

TEST_F(ImageEffectsTest, DisablingGivesBackExactlyTheLayersTaken) {
  camera.SetCullingMask(~Layers::Mask(9));  // the camera never drew layer 9
  KyrnPPGrey& grey = camera.GetGameObject().AddComponent<KyrnPPGrey>();
  grey.tempCameraLayers = Layers::Mask(KeptLayer) | Layers::Mask(9);
  Step();
  // Changing the mask does not hand layer 8 back at once, so the camera now lacks both 8 and 10.
  grey.tempCameraLayers = Layers::Mask(10);
  Step();
  EXPECT_FALSE(camera.CullingMask().Contains(KeptLayer));
  EXPECT_FALSE(camera.CullingMask().Contains(10));
  const Ref<Camera> overlay = grey.OverlayOf(camera);
  ASSERT_TRUE(overlay);

  grey.SetEnabled(false);
  // Layers 8 and 10 come back, but 9 does not: the camera had never drawn it, so the effect never
  // took it.
  EXPECT_EQ(camera.CullingMask(), ~Layers::Mask(9));
  EXPECT_FALSE(overlay) << "the overlay camera goes at once";
  EXPECT_TRUE(grey.hashCameras.empty());

  grey.SetEnabled(true);
  Step();
  ASSERT_NE(grey.OverlayOf(camera), nullptr);
  EXPECT_NE(grey.OverlayOf(camera), overlay.Get());
}

TEST_F(ImageEffectsTest, WithoutAShaderTheEffectsLeaveThePictureAlone) {
  Wall({-1, 0.5F, 5}, 2, Color(0.8F, 0.2F, 0.1F));
  Step();
  const Bitmap plain = ScreenPixels();
  // The shader is cleared by the callback handed to AddComponent, not after the call, and
  // GetMaterial must then stay empty. The wave gets a strength of 0.3, which visibly bends the
  // picture when the shader is there.
  auto& fog = camera.GetGameObject().AddComponent<HightFogEffect>([](HightFogEffect& effect) { effect.shader = {}; });
  auto& wave = camera.GetGameObject().AddComponent<KyrnWaveEffect>([](KyrnWaveEffect& effect) {
    effect.shader = {};
    effect.waveStrength = 0.3F;
  });
  auto& grey = camera.GetGameObject().AddComponent<KyrnPPGrey>([](KyrnPPGrey& effect) { effect.shader = {}; });
  Step();
  EXPECT_EQ(LargestDifference(plain, ScreenPixels()), 0);
  EXPECT_FALSE(fog.GetMaterial());
  EXPECT_FALSE(wave.GetMaterial());
  EXPECT_FALSE(grey.GetMaterial());
  // Without a shader, SetHightFog may neither build a material nor fill in a shader by itself.
  fog.SetHightFog(1, Color::Red, 5, 0, 1, {1, 0, 0}, 0.5F, 1);
  EXPECT_FALSE(fog.material);
  EXPECT_FALSE(fog.shader);
}

TEST_F(ImageEffectsTest, AWaveBendsThePicture) {
  // Bars half a unit wide with gaps of the same width give the picture many edges, so a shift
  // shows up as changed pixels.
  for (int i = 0; i < 8; ++i) Wall({-3.5F + float(i), 0, 5}, 0.5F, Color::White);
  Step();
  const Bitmap plain = ScreenPixels();
  KyrnWaveEffect& wave = camera.GetGameObject().AddComponent<KyrnWaveEffect>();
  wave.waveStrength = 0.3F;
  Step();
  SavePicture(ScreenPixels(), "image-wave");
  EXPECT_GT(LargestDifference(plain, ScreenPixels()), 50);
}

TEST_F(ImageEffectsTest, HeightFogCoversWhatLiesLowAndSetHightFogLeavesTheAuthoredMaterialAlone) {
  Wall({0, -1.5F, 6}, 2, Color::Black);  // low, in the fog
  Wall({0, 1.5F, 6}, 2, Color::Black);   // high, above it
  HightFogEffect& fog = camera.GetGameObject().AddComponent<HightFogEffect>();
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth);
  const Ref<Material> authored = Material::New(fog.shader);
  // The authored material belongs to the test. SetHightFog must put a new material in its place
  // instead of writing its values into this one.
  fog.material = authored;
  fog.SetHightFog(10, Color::White, 0, -0.5F, 1, {0, 0, 0}, 0, 0);
  ASSERT_TRUE(fog.material);
  EXPECT_NE(fog.material, authored);
  EXPECT_NE(authored->GetFloat("_FogDensity"), 10) << "the authored material is never changed";
  EXPECT_EQ(fog.material->GetVector("_3DTexFlowDir"), Vector4(0, 0, 0, 0));
  Step();
  SavePicture(ScreenPixels(), "image-height-fog");
  // Rows count from the bottom, so row 10 shows the low wall, turned white by the fog, and row 54
  // the high one, still black.
  EXPECT_GT(ScreenPixel(32, 10).r, 0.8F);
  EXPECT_LT(ScreenPixel(32, 54).r, 0.05F);

  const Ref<Material> first = fog.material;
  fog.SetHightFog(10, Color::Red, 0, -0.5F, 1, {0, 0, 0}, 0, 0);
  EXPECT_FALSE(first) << "a material the effect made goes when it is replaced";
  Step();
  EXPECT_THAT(ScreenPixel(32, 10), IsColor(Color::Red, 30));
}

TEST_F(ImageEffectsTest, GrassBowsAwayFromTheLastObstacleUpdated) {
  const Ref<Material> material = Material::New(Shader::Find("Kyrn/KyrnStandardGrass"));
  GameObject& blade = CreatePrimitive(Primitive::Quad, material);
  blade.GetTransform().SetPosition({0, 0, 3});
  Step();
  const Bitmap upright = ScreenPixels();

  GameObject& far = NewWith<KyrnGrass>().GetGameObject();
  far.GetTransform().SetPosition({100, 0, 3});
  // This obstacle is created after the far one and updates last, so its position takes slot 0. The
  // published array keeps its full length, with zeros in the unused slots.
  GameObject& near = NewWith<KyrnGrass>().GetGameObject();
  near.GetTransform().SetPosition({0.3F, 0, 3});
  Step();
  const std::vector<Vector4> published = Shader::Globals().GetVectorArray("_ObstaclePositions");
  ASSERT_EQ(published.size(), KyrnGrass::ObstacleCount);
  EXPECT_EQ(published[0], Vector4(0.3F, 0, 3, 0));
  EXPECT_EQ(published[1], Vector4(0, 0, 0, 0));
  EXPECT_EQ(Shader::Globals().GetFloat("_PositionArray"), 1);
  SavePicture(ScreenPixels(), "grass-bowed");
  EXPECT_GT(LargestDifference(upright, ScreenPixels()), 100) << "the blade's top moves away from the obstacle";

  // With the near obstacle inactive, the far one is the last to update and takes slot 0 over.
  near.SetActive(false);
  Step();
  EXPECT_EQ(Shader::Globals().GetVectorArray("_ObstaclePositions")[0], Vector4(100, 0, 3, 0));
}

}  // namespace
}  // namespace Testing
