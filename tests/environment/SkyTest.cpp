/*
 * Draws skies into a 64 by 64 screen and judges them by the colours that arrive, and by the render
 * settings and shader globals left behind. A test sets fields from C++ or through Lua, calls Step,
 * and then reads pixels or recorded warnings, so a change counts only once a Step has followed it.
 * Some tests build a bare sky or dome, while others spawn the sample's prefab and drive it by the
 * hour.
 */
#include "environment/sky/Sky.h"

#include "WeatherFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "environment/fog/VerticalFog.h"
#include "environment/sky/BackgroundDome.h"
#include "environment/sphere/KyrnCreatorUlit.h"

namespace Testing {
namespace {

using SkyTest = WeatherFixture;

TEST_F(SkyTest, TheZenithShowsTheGradientsTopAndBlendsToAnother) {
  Sky& sky = NewWith<Sky>();
  sky.SkyboxShader = {Shader::Find("Halcyra/GradientSkybox")};
  sky.SunColor = Color::Black;
  // Looking straight up puts the gradient's last colour at the centre pixel.
  camera.GetTransform().SetForward(Vector3::Up);
  Step();
  EXPECT_THAT(Centre(), IsColor({0.35F, 0.45F, 0.62F}));
  EXPECT_TRUE(RenderSettings::Current().skybox->IsKeywordEnabled("SUN_OFF"));

  sky.SetGradient(Gradient(Color::Black, Color::Red));
  const Gradient blue(Color::Black, Color::Blue);
  sky.StartBlending(&blue);
  // Halfway between the two tops, red (1, 0, 0) and blue (0, 0, 1) mix to (0.5, 0, 0.5).
  sky.UpdateBlending(0.5F);
  Step();
  EXPECT_THAT(Centre(), IsColor({0.5F, 0, 0.5F}));
  // Stopping at one half settles on the target gradient, so the next frame must be pure blue and
  // not the mixture.
  sky.StopBlending();
  sky.TextureSize = EnumTextureSize::_128x1;
  Step();
  EXPECT_THAT(Centre(), IsColor(Color::Blue));
  EXPECT_EQ(RenderSettings::Current().skybox->MainTexture()->Height(), 128);
}

TEST_F(SkyTest, ASkyWithoutAShaderOrABlendOnlyWarns) {
  Sky& sky = NewWith<Sky>();
  sky.StartBlending(nullptr);
  sky.UpdateBlending(1);
  sky.StopBlending();
  Step();
  // The total covers the three blend calls and the one frame together.
  EXPECT_EQ(warnings.size(), 4);
  EXPECT_FALSE(sky.Enabled());
}

TEST_F(SkyTest, AScriptFadesTheDomeAndTheFogAndBringsThemBack) {
  MeshFilter& filter = NewWith<MeshFilter>();
  filter.SetSharedMesh(KyrnCreatorUlit::Create("Sky", 2, UVMode::Dome));
  const Ref<BackgroundDome> dome = NewObject().AddComponent<BackgroundDome>([&](BackgroundDome& made) {
    made.SkyDome = filter.GetGameObject();
    made.Shader = {Shader::Find("Halcyra/BackgroundDome")};
    made.texture = SolidTexture(Color::Red);
    made.preTexture = SolidTexture(Color::Green);
  });
  RenderSettings& scene = RenderSettings::Current();
  // Set once the dome exists, to give the recovery at the end a known value to return to.
  scene.fogStart = 5;
  SetGlobal("dome", dome);
  Run("dome:ChangeSceneAtmosphere(Vell.Color.New(0, 0, 1, 1), 0, 80, true)");
  // The second call below reaches black after 25 steps, so a dome still red after 30 shows that a
  // start of 0 begins no fade.
  Step(30);
  EXPECT_THAT(Centre(), IsColor(Color::Red));

  Run("dome:ChangeSceneAtmosphere(Vell.Color.New(0, 0, 1, 1), 20, 80, true)");
  // The fade takes 51 steps: 25 down to black, then 26 up to the other texture, which is green.
  Step(25);
  EXPECT_THAT(Centre(), IsColor(Color::Black));
  Step(26);
  EXPECT_THAT(Centre(), IsColor(Color::Green));
  EXPECT_FLOAT_EQ(scene.fogEnd, 80);

  Run("dome:RecoverSceneAtmosphere()");
  Step(51);
  EXPECT_THAT(Centre(), IsColor(Color::Red));
  EXPECT_FLOAT_EQ(scene.fogStart, 5);
}

TEST_F(SkyTest, TheSamplesDayColoursTheSkyAndTheScenery) {
  SpawnSky();
  // Density 0 keeps the fog from tinting the colours compared below.
  camera.GetGameObject().AddComponent<VerticalFog>().SetDensity(0);
  Wall({0, -2, 5}, 2, Color::White, "Vell/Lit").GetTransform().SetEulerAngles({90, 0, 0});
  const auto at = [&](float hour) {
    Run(fmt::format("KyrnDayNightCycleManager.Instance.hour = {}", hour));
    Step(2);
    // Rows count from the bottom: row 33 lies just above the horizon, and row 10 falls on the slab
    // laid flat below the camera.
    return std::pair(ScreenPixel(60, 33), ScreenPixel(32, 10));
  };
  const auto [noonSky, noonGround] = at(12);
  const auto [duskSky, duskGround] = at(17.6F);
  const auto [nightSky, nightGround] = at(23);
  EXPECT_GT(noonSky.b, noonSky.r);
  EXPECT_GT(duskSky.r, duskSky.b + 0.2F);
  EXPECT_LT(nightSky.Grayscale(), 0.35F);
  EXPECT_GT(noonGround.Grayscale(), duskGround.Grayscale());
  EXPECT_GT(duskGround.Grayscale(), nightGround.Grayscale());
  EXPECT_GT(nightGround.b, nightGround.r);
}

TEST_F(SkyTest, TheSunsDiscStandsOnItsShellInFrontOfTheSky) {
  Sky& sky = SpawnSky().RequireComponent<Sky>();
  Step(2);
  sky.Exposure = 0;
  const Transform& sun = GameObject::Find("Sun")->GetTransform();
  // The light shines along its forward axis, so the disc is seen by looking the opposite way.
  camera.GetTransform().SetForward(-sun.Forward());
  camera.SetFieldOfView(10);
  Step();
  EXPECT_NEAR(sun.Position().Magnitude(), 288, 0.01F);
  EXPECT_THAT(Centre(), IsColor(Color::White));
  // Ten pixels off centre in a 10 degree view is about 1.6 degrees, which must already be outside
  // the disc.
  EXPECT_LT(ScreenPixel(42, 32).Grayscale(), 0.5F);
  EXPECT_TRUE(Vector4::Distance(Shader::Globals().GetVector("_ClimoraSkyMie"), {0.3873F, 1.3844F, 1.38F, 0}) < 1e-3F);
}

TEST_F(SkyTest, ScriptsSwitchTheSunTheMoonAndTheStars) {
  SpawnSky();
  camera.SetFieldOfView(10);
  const auto seen = [&](float hour, const Vector3& towards, std::string_view part, bool on) {
    Run(
        fmt::format("local palette = KyrnDayNightCycleManager.Instance:GetComponent(DaylightPalette)\n"
                    "KyrnDayNightCycleManager.Instance.hour = {}\npalette.{} = {}",
                    hour, part, on));
    camera.GetTransform().SetForward(towards);
    Step(2);
    float light = 0;
    for (const Color32& pixel : ScreenPixels().pixels) light += static_cast<float>(pixel.r + pixel.g + pixel.b);
    // Dividing by 64 * 64 pixels, 3 channels and 255 turns the sum into a mean brightness from 0
    // to 1.
    return light / (64 * 64 * 3 * 255);
  };
  const Transform& sun = GameObject::Find("Sun")->GetTransform();
  const Light& sunLight = *sun.GetComponent<Light>();
  EXPECT_GT(seen(12, -sun.Forward(), "showSun", true), 0.5F);
  EXPECT_GT(sunLight.GetColor().Grayscale(), 0.5F);
  // The view with the sun hidden is the baseline that the returning sun must beat by 0.2.
  const float sky = seen(12, -sun.Forward(), "showSun", false);
  EXPECT_LT(sky, 0.5F);
  EXPECT_EQ(sunLight.GetColor(), Color::Black);
  EXPECT_GT(seen(12, -sun.Forward(), "showSun", true), sky + 0.2F) << "the sun comes back";

  const Vector3 moon = Quaternion::Euler(14, 205, 0) * Vector3::Back;  // The sky takes the rotation as the moonlight's.
  const float withMoon = seen(23, moon, "showMoon", true);
  EXPECT_LT(seen(23, moon, "showMoon", false), withMoon - 0.1F);
  EXPECT_EQ(GameObject::Find("Moon")->GetComponent<Light>()->Intensity(), 0);
  const float withStars = seen(23, Vector3::Up, "showStars", true);
  // Stars cover few pixels, hence the small margin: 0.002 of the full sum equals about eight white
  // pixels.
  EXPECT_LT(seen(23, Vector3::Up, "showStars", false), withStars - 0.002F);
}

}  // namespace
}  // namespace Testing
