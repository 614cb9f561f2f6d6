/*
 * Renders small scenes with the fixture's camera and reads pixels back to check two fogs: a
 * full-screen one carried by the sky object and a vertical one carried by the camera. A test
 * changes a profile, a component or a position, runs frames with Step or Advance, and then
 * compares, because the picture comes from those frames. Changes stay in force for the rest of a
 * test, so the order of its steps matters.
 */
#include "WeatherFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "environment/fog/AreaAtmosphere.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFogAttach.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/sky/KyrnFullScreenClouds.h"

namespace Testing {
namespace {

class FullScreenFogTest : public WeatherFixture {
 protected:
  // Members are initialised in declaration order, and fog and cycle are both taken from sky, so
  // sky has to stay first.
  GameObject& sky = SpawnSky();
  KyrnFullScreenFog& fog = sky.RequireComponent<KyrnFullScreenFog>();
  KyrnDayNightCycleManager& cycle = sky.RequireComponent<KyrnDayNightCycleManager>();
};

TEST_F(FullScreenFogTest, AFarPixelTakesTheFogColourAndANearOneBarely) {
  Wall({0, 0, 900}, 2000, Color::Red);
  Wall({0, 0, 25}, 5, Color::Green);
  fog.FogProfile->MaxFogFactor = 1;
  Step(2);
  EXPECT_THAT(ScreenPixel(45, 32), IsColor(fog.FogProfile->FogColor, 6));
  EXPECT_THAT(Centre(), IsColor(Color::Green, 8));

  // With the fog off, the same pixel must show the red wall, which proves that the fog gave the
  // colour above.
  fog.SetEnabled(false);
  Step();
  EXPECT_THAT(ScreenPixel(45, 32), IsColor(Color::Red));
}

TEST_F(FullScreenFogTest, ShaftsBrightenWhatStandsBeforeTheSun) {
  cycle.hour = 17;
  Step(2);
  // The direction is read after the frames at hour 17 have run. The camera then looks along it and
  // the black wall stands 20 units along the same line, so light in the centre pixel has to come
  // from the shafts.
  const Vector3 toSun = Shader::Globals().GetVector("_ClimoraSunDirectionUp").XYZ();
  camera.GetTransform().SetForward(toSun);
  Wall(toSun * 20, 2, Color::Black);
  Step();
  EXPECT_GT(Centre().r, 0.05F);
  fog.FogProfile->SunShaftSampleCount = 0;
  Step();
  EXPECT_THAT(Centre(), IsColor(Color::Black));
}

TEST_F(FullScreenFogTest, CloudsThatComeLaterStillThinTheScattering) {
  DestroyImmediate(sky.GetComponent<KyrnFullScreenClouds>());
  fog.FogProfile->FogDensity = 1;
  Step();
  EXPECT_FLOAT_EQ(fog.FogProfile->FogScatterReduction(), 0.75F);
  EXPECT_EQ(fog.FogMaterial->GetFloat("_ClimoraFogEndDepth"), fog.FogProfile->FogStartDepth + 5000);

  // These clouds sit on another object and arrive after the fog has already run without them.
  Spawn(R"({"components": [{"type": "KyrnFullScreenClouds", "CloudProfile": {"CloudCoverTotal": 1}}]})");
  Step();
  EXPECT_FLOAT_EQ(fog.FogProfile->FogScatterReduction(), 0.5F);
}

TEST_F(FullScreenFogTest, BadInputNeverLosesThePicture) {
  Wall({0, 0, 5}, 2, Color::Green);
  // The faults pile up, since none is undone. The first shrinks the screen to one pixel, so (0, 0)
  // is the whole picture from then on, and the profile is cleared only after the faults that write
  // to it.
  const Action faults[] = {
      [&] { Screen::SetResolution(1, 1, false); },
      [&] { fog.FogProfile->FogDensity = cycle.hour = NAN; },
      [&] { fog.FogProfile->SunShaftSampleCount = cycle.DayNightProfile->Month = INT32_MAX; },
      [&] { fog.FogProfile = nullptr; },
      [&] { fog.FogBlurMaterial = nullptr; },
      [&] { fog.FogMaterial = nullptr; },
      [&] { DestroyImmediate(GameObject::Find("Sun")); },
  };
  for (const Action& fault : faults) {
    fault();
    Step(2);
    EXPECT_THAT(ScreenPixel(0, 0), IsColor(Color::Green, 30)) << &fault - faults;
  }
  EXPECT_THAT(TakeErrors(), ::testing::Each("UpdateFromProfile fail"));
}

TEST_F(FullScreenFogTest, TemporaryTargetsDoNotGrow) {
  Screen::SetResolution(16, 16, false);
  Step(5);
  const int settled = RenderTexture::TemporaryCount();
  Step(1000);
  EXPECT_LE(RenderTexture::TemporaryCount(), settled);
  EXPECT_EQ(camera.CommandBufferCount(), 2);
}

class VerticalFogTest : public WeatherFixture {
 protected:
  VerticalFogTest() {
    fog.SetColor(Color::Blue);
    fog.SetDensity(1);
    camera.GetTransform().SetPosition({0, -20, 0});
    Wall({0, -20, 5}, 20, Color::White, "Vell/Lit");
  }

  // The doubled braces are format escapes that come out single; seconds goes in unquoted, as a
  // JSON number.
  AreaAtmosphere& NewArea(std::string_view color, float seconds) {
    return Spawn(fmt::format(R"({{"components": [{{"type": "BoxCollider"}},
        {{"type": "AreaAtmosphere", "vfogColor": "{}", "vfogDensity": 1, "transmitTime": {}}}]}})",
                             color, seconds))
        .RequireComponent<AreaAtmosphere>();
  }

  VerticalFog& fog = camera.GetGameObject().AddComponent<VerticalFog>();
};

TEST_F(VerticalFogTest, EnteringATriggerRecoloursALowPixelAndLeavingRestoresIt) {
  NewArea("#ff0000", 0.2F).RequireComponent<Collider>().SetTrigger(true);
  Transform& hero = NewWith<BoxCollider>().GetTransform();
  for (const auto& [x, color] : {std::pair{9.0F, Color::Blue}, {0, Color::Red}, {9, Color::Blue}}) {
    hero.SetPosition({x, 0, 0});
    Advance(0.4F);
    EXPECT_THAT(Centre(), IsColor(color)) << x;
  }
}

TEST_F(VerticalFogTest, TheScenesOwnFogSurvivesNestedAreasAndReEntry) {
  AreaAtmosphere& inner = NewArea("#00ff00", 0);
  const AreaAtmosphere& outer = NewArea("#ff0000", 1);
  const VerticalFog::Node outerNode = fog.AddAreaAtmosphere(outer);
  // Two frames of 0.25 s are half of the outer area's one second, so blue has gone halfway to red.
  Step(2, 0.25F);
  EXPECT_THAT(fog.Color(), IsColor({0.5F, 0, 0.5F}));

  const VerticalFog::Node innerNode = fog.AddAreaAtmosphere(inner);
  // The area is destroyed while its node is still in the fog. Its transmitTime of 0 makes the
  // colour jump to green in a frame of no length.
  DestroyImmediate(inner);
  Step(1, 0);
  EXPECT_EQ(fog.Color(), Color::Green);

  fog.RemoveAreaAtmosphere(innerNode);
  Step(5, 0.25F);
  EXPECT_EQ(fog.Color(), Color::Red);
  fog.RemoveAreaAtmosphere(outerNode);
  Step(1, 0.25F);
  // A quarter second after leaving, the colour is still a mix of red and blue when the area is
  // entered and left again. The fog must return to its authored blue, not to that mix.
  fog.RemoveAreaAtmosphere(fog.AddAreaAtmosphere(outer));
  Step(5, 0.25F);
  EXPECT_EQ(fog.Color(), Color::Blue);
}

TEST_F(VerticalFogTest, OnlyCamerasWithTheFogOrItsHookSeeIt) {
  Camera& second = NewWith<Camera>();
  second.CopyFrom(camera);
  // The higher depth draws the second camera last, so Centre shows its picture. The white wall has
  // red in it and the blue fog has none, which tells the two apart.
  second.SetDepth(1);
  Step();
  EXPECT_GT(Centre().r, 0.3F);
  second.GetGameObject().AddComponent<VerticalFogAttach>();
  Step();
  EXPECT_THAT(Centre(), IsColor(Color::Blue));
  fog.SetEnabled(false);
  Step();
  EXPECT_GT(Centre().r, 0.3F);

  NewWith<VerticalFog>("Other");
  NewWith<VerticalFogAttach>();
  Step();
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Single VerticalFog Expected! Multi InCamera",
                                                   "Single VerticalFog Expected! Multi InOther"));
}

}  // namespace
}  // namespace Testing
