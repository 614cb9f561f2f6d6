/*
 * Tests camera effects by comparing pixels of the courtyard picture before and after. Most tests
 * spawn a second camera with PostEffects over the scene's own, turn effects on through JSON
 * fields, setters or scripts, and read the next picture. The plain colours have to be taken before
 * the effect is spawned, because they are what the later ones are measured against. Gaussian blur
 * and the snapshot are separate components with a test each.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "scene/Courtyard.h"
#include "scene/effects/CameraSnapshot.h"
#include "scene/effects/GaussianBlur.h"
#include "scene/effects/PostEffects.h"
#include "scene/quality/QualityConfig.h"

namespace Halcyra {
namespace {

using namespace Testing;

/// The camera's picture is drawn over by a second one, which carries the effects.
class ImageEffectsTest : public CourtyardTest {
 protected:
  // Just outside the ball, whose centre is 0.85 to the left, so light has to spread to brighten
  // this point.
  static constexpr Vector3 besideBall{2.35F, 1.2F, 0};

  ImageEffectsTest() { Shape(Primitive::Plane, Painted({0.15F, 0.25F, 0.15F, 1}), {}, Vector3::One * 20); }

  // The components text follows the Camera in the same list, so at least one component must be
  // given. Cameras among the children take over the view as well; the depth is set after the copy,
  // so that the copy cannot replace it.
  GameObject& SpawnCamera(std::string_view components, std::string_view children = "") {
    GameObject& object =
        Spawn(fmt::format(R"({{"components": [{{"type": "Camera"}}, {}], "children": [{}]}})", components, children));
    for (Camera* made : object.GetComponentsInChildren<Camera>()) made->CopyFrom(camera);
    object.RequireComponent<Camera>().SetDepth(1);
    return object;
  }

  PostEffects& SpawnEffects(std::string_view fields) {
    return SpawnCamera(fmt::format(R"({{"type": "PostEffects", {}}})", fields)).RequireComponent<PostEffects>();
  }
};

// The list of levels has a single entry, so quality level 1 has none and the bloom goes off. With
// no other effect on, PostEffects disables itself and the plain picture returns.
TEST_F(ImageEffectsTest, BloomBrightensPixelsBesideABrightObjectUntilTheQualityDrops) {
  const Color plain = SeenNext(besideBall);
  const Color dark = Seen({0, 0, -3});
  GameObject& object =
      SpawnCamera(R"({"type": "PostEffects", "bloomIntensity": 1, "bloomThreshold": 0.7, "bloomBlurSpread": 6},
      {"type": "QualityControlPostEffects", "bloomEnabledLevels": [true]})");
  EXPECT_GT(SeenNext(besideBall).r, plain.r + 0.05F);
  EXPECT_THAT(Seen({0, 0, -3}), IsColor(dark));
  SavePicture(ScreenPixels(), "Bloom");

  Run("QualityConfig.QualityLevel = 1");
  EXPECT_FALSE(object.RequireComponent<PostEffects>().Enabled());
  EXPECT_THAT(SeenNext(besideBall), IsColor(plain));
}

// The child sees only layer 9, where the cube is put, so the glowing ball gets no bloom although
// it is the brighter one. Turning bloom off must also take the target texture from the child.
TEST_F(ImageEffectsTest, WithAChildCameraOnlyWhatItSeesBlooms) {
  const Vector3 besideCube{-2.35F, 1.2F, 0};
  const Color plainAtBall = SeenNext(besideBall);
  const Color plainAtCube = Seen(besideCube);
  cube.GetGameObject().SetLayer(9);
  GameObject& object = SpawnCamera(R"({"type": "PostEffects", "enableBloom": true, "bloomBlendMode": "Screen",
      "bloomIntensity": 1, "bloomBlurSpread": 8})",
                                   R"({"name": "Camera", "components": [{"type": "Camera", "enabled": false}]})");
  auto& child = object.GetTransform().GetChild(0).RequireComponent<Camera>();
  child.SetCullingMask(Layers::Mask(9));
  child.SetClearMode(ClearMode::SolidColor);

  EXPECT_GT(SeenNext(besideCube).r, plainAtCube.r + 0.05F);
  EXPECT_THAT(Seen(besideBall), IsColor(plainAtBall));
  object.RequireComponent<PostEffects>().SetEnableBloom(false);
  EXPECT_FALSE(child.TargetTexture());
}

TEST_F(ImageEffectsTest, CurvesSaturationAndVignetteGradeThePicture) {
  const Color plain = SeenNext(cubePlace);
  const Color corner = ScreenPixel(0, 179);
  const Color center = ScreenPixel(160, 90);
  PostEffects& effects = SpawnEffects(R"("saturation": 0, "redChannelCurve": 0.25, "blueChannelCurve": 1)");
  // Values alone turn nothing on: each effect has its own switch, and with none set the component
  // stays disabled.
  EXPECT_FALSE(effects.Enabled());

  effects.SetEnableColorCurve(true);
  // A constant curve gives its value whatever comes in, so red becomes 0.25 and blue 1, while
  // green, which has no curve, stays.
  EXPECT_THAT(SeenNext(cubePlace), IsColor({0.25F, plain.g, 1, 1}));
  effects.SetEnableColorCurve(false);
  effects.SetEnableSaturation(true);
  const Color grey = SeenNext(cubePlace);
  EXPECT_THAT(grey, IsColor({grey.g, grey.g, grey.g, 1}));

  effects.SetEnableSaturation(false);
  effects.SetEnableVignette(true);
  SavePicture(NextPicture(), "Vignette");
  EXPECT_THAT(ScreenPixel(0, 179), IsColor(corner * 0.625F, 3));
  EXPECT_THAT(ScreenPixel(160, 90), IsColor(center));
}

TEST_F(ImageEffectsTest, BlurWavesAndMotionBlurFollowTheScriptsTweens) {
  const Bitmap plain = NextPicture();
  SetGlobal("effects", Ref(SpawnEffects(R"("enableBlur": true, "blurSpread": 0, "waveStrength": 0, "saturation": 0)")));
  EXPECT_LE(LargestDifference(NextPicture(), plain), 2);

  Run("effects:DoWave(0.04, 0.02)");
  Step(2);
  EXPECT_GT(LargestDifference(NextPicture(), plain), 100);
  SavePicture(ScreenPixels(), "Waves");
  // The wave goes back to 0 first, so that the blur is seen alone.
  Run("effects.WaveStrength = 0 effects:DoBlurSpread(8, 0.02)");
  Step(2);
  EXPECT_GT(SeenNext(besideBall).r, 0.3F);
  SavePicture(ScreenPixels(), "Blur");

  Run("effects.EnableSaturation = true");
  EXPECT_LT(SeenNext(cubePlace).r, 0.4F);
  // Motion blur takes the place of the blur and the saturation, which both stay switched on: the
  // cube's red comes back, and at strength 0 the picture is plain again.
  Run("effects.EnableMotionBlur = true");
  EXPECT_GT(SeenNext(cubePlace).r, 0.5F);
  EXPECT_GT(LargestDifference(ScreenPixels(), plain), 60);
  SavePicture(ScreenPixels(), "MotionBlur");
  Run("effects:DoMotionBlurStrength(0, 0.02)");
  Step(2);
  EXPECT_LE(LargestDifference(NextPicture(), plain), 2);
}

// A missing shader turns bloom off with a warning, and switching it back on still draws nothing.
// Without the combine shader the vignette cannot keep the component enabled.
TEST_F(ImageEffectsTest, AnEffectWithoutItsShaderIsPassedOver) {
  const Bitmap plain = NextPicture();
  PostEffects& effects = SpawnEffects(R"("enableBloom": true, "enableBlur": true, "enableMotionBlur": true,
      "downSampleShader": null, "wavePassShader": null, "motionBlurPassShader": null)");
  EXPECT_THAT(warnings, ::testing::Contains("The system does not support the down sample shader, turn off the bloom."));
  EXPECT_FALSE(effects.EnableBloom());
  effects.SetEnableBloom(true);
  EXPECT_EQ(LargestDifference(NextPicture(), plain), 0);

  EXPECT_FALSE(SpawnEffects(R"("enableVignette": true, "combinePassShader": null)").Enabled());
}

TEST_F(ImageEffectsTest, GaussianBlurSpreadsLightAtAnyReduction) {
  const Color plain = SeenNext(besideBall);
  auto& blur = camera.GetGameObject().AddComponent<GaussianBlur>();
  blur.iteration = 3;
  EXPECT_GT(SeenNext(besideBall).r, plain.r + 0.05F);
  SavePicture(ScreenPixels(), "GaussianBlur");

  // A reduction by 500 is more than the picture's 320 x 180 pixels, and 320 / 500 is below one.
  // Something must still be drawn, so small that opposite corners have the same colour.
  blur.downSample = 500;
  Step();
  EXPECT_THAT(ScreenPixel(0, 0), IsColor(ScreenPixel(319, 179)));
}

TEST_F(ImageEffectsTest, ASnapshotFreezesABlurredViewAndRestsBothCameras) {
  const Color plain = SeenNext(besideBall);
  // The snapshot is given no reference to its background, so the names and nesting of these
  // objects are part of the set-up.
  GameObject& root = NewObject("GameRoot");
  GameObject& background = NewObject("SnapShotBackground", &NewObject("UILayer", &root.GetTransform()).GetTransform());
  UI::RectTransform::Of(background).SetSizeDelta({320, 180});
  GameObject& object = Spawn(R"({"components": [{"type": "Camera", "enabled": false}, {"type": "CameraSnapshot"}]})");

  object.RequireComponent<CameraSnapshot>().SnapShot();
  Step(2);
  EXPECT_TRUE(Camera::All().empty());
  const auto& image = background.RequireComponent<UI::RawImage>();
  const Ref<RenderTexture> picture = image.GetTexture().As<RenderTexture>();
  SavePicture(picture->ToBitmap(), "Snapshot");
  // The frozen picture is read at the pixel where the scene's camera sees this point beside the
  // ball.
  const Vector3 edge = camera.WorldToScreenPoint({2.28F, 1.2F, 0});
  EXPECT_GT(PixelOf(picture, Math::ToInt(edge.x), Math::ToInt(edge.y)).r, plain.r + 0.05F);

  // Destroying the snapshot wakes the scene's camera and takes the picture off the background.
  DestroyImmediate(object);
  EXPECT_TRUE(camera.Enabled());
  EXPECT_FALSE(image.Enabled() || image.GetTexture());
}

}  // namespace
}  // namespace Halcyra
