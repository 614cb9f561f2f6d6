/*
 * Checks colour grading by what it does to known colours on the screen. ColorGradingTest fills the
 * view with a 16 x 16 palette; a test sets parameters on a volume, steps a frame and compares
 * Shown, the colour on the screen, with Entry, the colour that went in. Plain gives the ungraded
 * picture for cases that should change nothing. The layer bakes the grading into a strip lookup,
 * and some tests look at that strip, its curves or the baking command directly. The last two tests
 * need no scene and cover the maths.
 */
#include "PostProcessingFixture.h"
#include "engine/graphics/Texture2D.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnColorUtilities.h"
#include "environment/postprocessing/KyrnFilmicCurve.h"

namespace Testing {
namespace {

/// A screen full of colours, graded by a volume.
class ColorGradingTest : public PostProcessingTest {
 protected:
  ColorGradingTest() {
    // 16 x 16 point-sampled colours across the whole screen: every red and green step, and blue in diagonals.
    palette = Texture2D::New(16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Entry (12, 6), which the tests use often, is (12 / 15, 6 / 15, (30 % 16) / 15), about
        // (0.8, 0.4, 0.93).
        palette->SetPixel(x, y, Color(float(x) / 15, float(y) / 15, float((x + 3 * y) % 16) / 15));
      }
    }
    palette->SetFilter(FilterMode::Point);
    palette->Apply();
    // Exactly the height that the camera's 60 degrees see at 5 metres, so that each colour takes 4 x 4 pixels.
    GameObject& wall = Wall({0, 0, 5}, 10 * std::tan(Math::Deg2Rad * 30), Color::White);
    wall.GetComponent<MeshRenderer>()->SharedMaterial()->SetTexture("_MainTex", palette);
  }

  /// The picture without any post-processing.
  Bitmap Plain() {
    // The layer is switched on again without a step, so the screen goes on showing the plain
    // picture until the caller steps.
    layer.SetEnabled(false);
    Step();
    const Bitmap plain = ScreenPixels();
    layer.SetEnabled(true);
    return plain;
  }

  /// The screen pixel that shows a palette entry.
  static Color Shown(int x, int y) { return ScreenPixel(x * 4 + 2, y * 4 + 2); }
  // Has to stay the formula that fills the palette in the constructor, or comparisons with Shown
  // go wrong.
  static Color Entry(int x, int y) { return Color(float(x) / 15, float(y) / 15, float((x + 3 * y) % 16) / 15); }

  KyrnColorGradingRenderer& Renderer() {
    return static_cast<KyrnColorGradingRenderer&>(layer.GetBundle<KyrnColorGrading>().renderer());
  }

  /// A strip lookup whose every colour is its opposite: 16 slices of 16 x 16.
  static Ref<Texture2D> InvertingStrip(int height = 16) {
    const Ref<Texture2D> strip = Texture2D::New(height * height, height);
    const float last = float(height - 1);
    for (int x = 0; x < height * height; ++x) {
      for (int y = 0; y < height; ++y) {
        // Red runs along x within a slice, green along y and blue from slice to slice. With a
        // height of 16, x = 37 is column 37 % 16 = 5 of slice 37 / 16 = 2, so red is 1 - 5 / 15
        // and blue 1 - 2 / 15.
        strip->SetPixel(x, y, Color(1 - float(x % height) / last, 1 - float(y) / last, 1 - float(x / height) / last));
      }
    }
    // Keeps samples at one edge from mixing in the opposite one.
    strip->SetWrap(TextureWrap::Clamp);
    strip->Apply();
    return strip;
  }

  /// Whether the layer's buffer draws the grading into its strip.
  bool Bakes() const {
    return std::ranges::any_of(layer.CommandBuffer()->Commands(), [](const RenderCommand& command) {
      return command.kind == RenderCommand::Kind::DrawMesh && command.material->Name() == "PostProcess - Lut2DBaker";
    });
  }

  Ref<Texture2D> palette;
};

TEST_F(ColorGradingTest, DefaultsAndTheParametersThatTheStripLeavesOutChangeNothing) {
  const Bitmap plain = Plain();
  KyrnColorGrading& grading = NewVolume<KyrnColorGrading>();
  const std::vector<std::pair<std::string, Action>> cases{
      {"defaults", [] {}},
      {"tonemapper", [&] { grading.tonemapper->Override(Tonemapper::ACES); }},
      {"exposure", [&] { grading.postExposure->Override(3); }},
      {"tone curve", [&] { grading.toneCurveShoulderStrength->Override(0.8F), grading.toneCurveGamma->Override(2); }},
      {"mode", [&] { grading.gradingMode->Override(GradingMode::External); }},
  };
  // The changes add up, as the volume stays the same: by the last case all of them are in force
  // together.
  for (const auto& [name, change] : cases) {
    change();
    Step();
    EXPECT_LE(LargestDifference(plain, ScreenPixels()), 2) << name;
  }
  // The grading is on, so the unchanged picture does not come from an effect that was skipped.
  EXPECT_TRUE(layer.GetBundle<KyrnColorGrading>().settings->IsEnabledAndSupported({}));
  const Ref<Texture2D> curves = Renderer().GradingCurves();
  ASSERT_TRUE(curves);
  // Row 0 holds a flat 0.5 and row 1 a diagonal, which is how neutral curves look: x = 64 gives 64
  // / 128 = 0.5.
  for (const int x : {0, 64, 127}) {
    EXPECT_THAT(curves->GetPixel(x, 0), IsColorWithAlpha({0.5F, 0.5F, 0.5F, 0.5F}, 0.5F)) << x;
    const float diagonal = float(x) / 128;
    EXPECT_THAT(curves->GetPixel(x, 1), IsColorWithAlpha({diagonal, diagonal, diagonal, diagonal}, 0.5F)) << x;
  }
}

TEST_F(ColorGradingTest, EachOperatorMovesTheColoursItShould) {
  Plain();
  struct Case {
    std::string name;
    std::function<void(KyrnColorGrading&)> change;
    Action check;
  };
  const Color orange = Entry(12, 6);
  // The weights add up to 1, so a grey keeps its value. Entry (12, 6) gives 0.299 * 0.8 + 0.587 *
  // 0.4 + 0.114 * 0.93, about 0.58.
  const auto luminance = [](Color c) { return 0.299F * c.r + 0.587F * c.g + 0.114F * c.b; };
  const std::vector<Case> cases{
      {"saturation -100 greys", [](KyrnColorGrading& g) { g.saturation->Override(-100); },
       [&] {
         const Color grey = Shown(12, 6);
         EXPECT_NEAR(grey.r, grey.g, 2.0F / 255);
         EXPECT_NEAR(grey.g, grey.b, 2.0F / 255);
         EXPECT_NEAR(grey.r, luminance(orange), 3.0F / 255);
       }},
      {"warmth", [](KyrnColorGrading& g) { g.temperature->Override(60); },
       [&] { EXPECT_GT(Shown(15, 15).r - Shown(15, 15).b, 0.2F + 0.05F); }},  // from (1, 1, 0.8)
      {"coolness", [](KyrnColorGrading& g) { g.temperature->Override(-60); },
       [&] { EXPECT_GT(Shown(15, 15).b - Shown(15, 15).r, -0.2F + 0.05F); }},
      {"contrast", [](KyrnColorGrading& g) { g.contrast->Override(80); },
       [&] {
         // Contrast pushes dark and light apart: 0.2 must fall below 0.15, and 0.8 must rise above
         // 0.85.
         EXPECT_LT(Shown(3, 3).r, Entry(3, 3).r - 0.05F);
         EXPECT_GT(Shown(12, 12).g, Entry(12, 12).g + 0.05F);
       }},
      {"mixer", [](KyrnColorGrading& g) { g.mixerRedOutRedIn->Override(0), g.mixerRedOutGreenIn->Override(100); },
       [&] {
         // Red out now takes all of green in: (0.8, 0.4, 0.93) becomes (0.4, 0.4, 0.93).
         EXPECT_THAT(Shown(12, 6), IsColor({orange.g, orange.g, orange.b}, 3));
       }},
      {"brightness", [](KyrnColorGrading& g) { g.brightness->Override(-100); },
       [&] { EXPECT_THAT(Shown(15, 15), IsColor(Color::Black, 1)); }},
      {"hue half a turn", [](KyrnColorGrading& g) { g.hueShift->Override(180); },
       [&] {
         EXPECT_THAT(Shown(15, 0), IsColor({0, 1, 0}, 3));
       }},  // magenta becomes green
      {"red curve to 0",
       [](KyrnColorGrading& g) {
         // The curve is changed inside the parameter's value, not through Override, so the flag
         // has to be set by hand.
         g.redCurve->overrideState = true;
         g.redCurve->value->curve = AnimationCurve::Linear(0, 0, 1, 0);
       },
       [&] {
         EXPECT_THAT(Shown(12, 6), IsColor({0, orange.g, orange.b}, 3));
       }},
      {"filter",
       [](KyrnColorGrading& g) {
         g.colorFilter->Override({1, 0, 1, 1});
       },
       [&] {
         EXPECT_THAT(Shown(12, 6), IsColor({orange.r, 0, orange.b}, 3));
       }},
      {"lift",
       [](KyrnColorGrading& g) {
         // The fourth number is an offset, and a white wheel adds nothing itself, so the lift is
         // 0.2 in each channel.
         g.lift->Override({1, 1, 1, 0.2F});
       },
       [&] { EXPECT_GT(Shown(0, 0).r, 0.1F); }},
  };
  for (const Case& c : cases) {
    KyrnColorGrading& grading = NewVolume<KyrnColorGrading>();
    c.change(grading);
    Step();
    c.check();
    SavePicture(ScreenPixels(), "grading-" + c.name);
    // Destroyed at once, so that this case's override does not mix with the next one's.
    DestroyImmediate(&VolumeOf(grading).GetGameObject());
  }
}

TEST_F(ColorGradingTest, AUserStripRecoloursAndOneOfAnotherShapeIsPassedOver) {
  const Bitmap plain = Plain();
  KyrnColorGrading& grading = NewVolume<KyrnColorGrading>();
  grading.ldrLut->Override(InvertingStrip());
  Step();
  for (const auto& [x, y] : {std::pair{12, 6}, {0, 0}, {15, 15}, {5, 10}}) {
    const Color entry = Entry(x, y);
    EXPECT_THAT(Shown(x, y), IsColor({1 - entry.r, 1 - entry.g, 1 - entry.b}, 3)) << x << " " << y;
  }
  grading.ldrLutContribution->Override(0.5F);
  Step();
  // Half a colour and half its opposite make 0.5 whatever the colour: red 0.8 gives 0.4 + 0.1.
  EXPECT_THAT(Shown(12, 6), IsColor({0.5F, 0.5F, 0.5F}, 3));

  // A strip of height 256 would have to be 256 * 256 = 65536 wide, so this square texture must not
  // be used.
  grading.ldrLut->Override(Texture2D::New(256, 256));
  Step();
  EXPECT_LE(LargestDifference(plain, ScreenPixels()), 2);
}

TEST_F(ColorGradingTest, TheStripIsMadeOnceRemadeWhenLostAndGoesWithTheLayer) {
  NewVolume<KyrnColorGrading>().saturation->Override(-100);
  Step();
  const Ref<RenderTexture> strip = Renderer().InternalLdrLut();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->Width(), 1024);
  EXPECT_EQ(strip->Height(), 32);
  EXPECT_EQ(strip->Name(), "Color Grading Strip Lut");
  const Ref<Texture2D> curves = Renderer().GradingCurves();
  Step(3);
  EXPECT_EQ(Renderer().InternalLdrLut(), strip);
  // The renderer has to notice the loss by itself. The grey below shows that the new strip was
  // filled and not just made.
  DestroyImmediate(strip);
  Step();
  EXPECT_TRUE(Renderer().InternalLdrLut());
  const Color grey = Shown(12, 6);
  EXPECT_NEAR(grey.r, grey.b, 2.0F / 255);

  layer.SetEnabled(false);
  // A Ref tests false once its object is destroyed, so the layer frees the curves even while the
  // test still refers to them.
  EXPECT_FALSE(curves);
}

TEST_F(ColorGradingTest, ScriptsSwitchGradingAndTheQualityDropsIt) {
  const Bitmap plain = Plain();
  NewVolume<KyrnColorGrading>();
  SetGlobal("volume", Ref<KyrnPostProcessVolume>(FindComponents<KyrnPostProcessVolume>()[0]));
  Run(R"(
    local grading = volume.profile:GetClorGrading()
    grading.saturation:Override(-100)
  )");
  Step();
  EXPECT_GT(LargestDifference(plain, ScreenPixels()), 40);
  EXPECT_TRUE(Bakes());
  Run("volume.profile:SetQualityChange(1)");
  Step();
  EXPECT_LE(LargestDifference(plain, ScreenPixels()), 2);
  // The quality goes back first, so that the missing bake below is due to the switch alone.
  Run("volume.profile:SetQualityChange(0) volume.profile:GetClorGrading().enabled.value = false");
  Step();
  EXPECT_LE(LargestDifference(plain, ScreenPixels()), 2);
  EXPECT_FALSE(Bakes()) << "a switched-off grading bakes nothing";
}

TEST_F(ColorGradingTest, AProfileReadsGradingFromATemplate) {
  Spawn(R"({"components": [{"type": "KyrnPostProcessVolume", "isGlobal": true, "sharedProfile": {
      "type": "KyrnPostProcessProfile", "settings": [{"type": "KyrnColorGrading", "enabled": true,
        "tonemapper": "ACES", "saturation": -100, "contrast": {"overrideState": false, "value": 30},
        "redCurve": {"curve": [[0, 1], [1, 1]]}}]}}]})");
  const KyrnColorGrading* grading = FindComponents<KyrnPostProcessVolume>()[0]->sharedProfile->GetClorGrading();
  ASSERT_NE(grading, nullptr);
  EXPECT_EQ(grading->tonemapper->value, Tonemapper::ACES);
  EXPECT_EQ(grading->contrast->value, 30);
  EXPECT_FALSE(grading->contrast->overrideState);
  EXPECT_EQ(grading->parameters().size(), 40U);
  EXPECT_EQ(grading->parameters().back(), grading->enabled);
  Step();
  // Entry (0, 8) has no red. A red of 1 also shows that the curve acts after the saturation:
  // greying afterwards would leave about 0.299 + 0.701 * 8 / 15 = 0.67.
  const Color shown = Shown(0, 8);
  EXPECT_NEAR(shown.r, 1, 2.0F / 255) << "the red curve lifts red to 1";
}

TEST(ColorUtilities, ConvertWheelsBalanceAndHex) {
  using namespace KyrnColorUtilities;
  const Vector3 neutral = ComputeColorBalance(0, 0);
  EXPECT_NEAR(neutral.x, 1, 0.001F);
  EXPECT_NEAR(neutral.y, 1, 0.001F);
  EXPECT_NEAR(neutral.z, 1, 0.001F);
  const Vector3 warm = ComputeColorBalance(60, 0);
  EXPECT_GT(warm.x / warm.z, 1.05F) << "a warmer white lifts the long cones over the short";

  EXPECT_EQ(ColorToLift({1, 1, 1, 0}), Vector3(0, 0, 0));
  EXPECT_EQ(ColorToGain({1, 1, 1, 0}), Vector3(1, 1, 1));
  EXPECT_EQ(ColorToInverseGamma({1, 1, 1, 0}), Vector3(1, 1, 1));
  EXPECT_NEAR(ColorToInverseGamma({1, 1, 1, -5}).y, 1000, 0.01F) << "gamma is at least 0.001";
  const Vector3 lift = ColorToLift({1, 0, 0, 0.1F});
  // Lift is the colour less its luminance plus the fourth number; pure red has a luminance of
  // 0.2126.
  EXPECT_NEAR(lift.x, 1 - 0.2126F + 0.1F, 1e-6F);
  EXPECT_NEAR(lift.y, -0.2126F + 0.1F, 1e-6F);

  // Alpha comes first, then red, green and blue. 0.5 * 255 = 127.5 is cut down to 7F.
  EXPECT_EQ(ToHex({1, 0.5F, 0, 1}), 0xFFFF7F00U);
  // Channels out of range are clamped, and NaN becomes 0.
  EXPECT_EQ(ToHex({2, -1, NAN, 0}), 0x00FF0000U);
  EXPECT_THAT(ToRGBA(0x80FF4000U), IsColorWithAlpha({1, 64.0F / 255, 0, 128.0F / 255}, 0.01F));
}

TEST(FilmicCurve, ReachesOneAtTheWhitePointAndRisesWithoutSteps) {
  for (const auto& [toe, toeLength, shoulder, shoulderLength, angle, gamma] :
       {std::tuple{0.0F, 0.5F, 0.0F, 0.5F, 0.0F, 1.0F}, {0.5F, 0.3F, 0.7F, 2, 0.5F, 1.2F}, {1, 1, 1, 0, 1, 1}}) {
    KyrnFilmicCurve curve;
    curve.Init(toe, toeLength, shoulder, shoulderLength, angle, gamma);
    EXPECT_NEAR(curve.Eval(curve.whitePoint), 1, 1e-4F) << toe;
    EXPECT_NEAR(curve.Eval(0), 0, 1e-4F) << toe;
    float last = 0;
    for (int i = 1; i <= 200; ++i) {
      const float y = curve.Eval(curve.whitePoint * float(i) / 200);
      EXPECT_GE(y, last - 1e-5F) << toe << " at " << i;
      // An even climb would rise by 1 / 200 = 0.005 a step, so ten times that counts as a jump.
      // The 1e-5 above leaves room for rounding.
      EXPECT_LT(y - last, 0.05F) << toe << " at " << i;
      last = y;
    }
    const KyrnFilmicCurve::Uniforms uniforms = curve.GetUniforms();
    EXPECT_EQ(uniforms.curve, Vector4(curve.inverseWhitePoint, curve.x0, curve.x1, 0));
  }
}

}  // namespace
}  // namespace Testing
