/*
 * Checks how date, hour and place move the sun and how lights reach the shaders. Updating the
 * profile fills SunData and turns the sun's transform, while the light manager writes the lights
 * into global shader arrays, which Slot reads back after a Step. The fixture stops the clock, so
 * that time moves only where a test asks for it.
 */
#include "WeatherFixture.h"
#include "engine/render/Light.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/lights/KyrnLightManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

class DayCycleTest : public WeatherFixture {
 protected:
  DayCycleTest() { profile->Speed = 0; }

  static KyrnCelestialObject& NewSun() {
    return NewWith<Light>().GetGameObject().AddComponent<KyrnCelestialObject>([](auto& made) { made.IsSun = true; });
  }
  static Vector4 Slot(const char* array, int index) { return Shader::Globals().GetVectorArray(array).at(index); }

  KyrnCommandBufferManager& hub = NewHub();
  KyrnLightManager& lights = NewWith<KyrnLightManager>();
  KyrnCelestialObject& sun = NewSun();
  Ref<KyrnDayNightCycleProfile> profile = DataAsset::CreateInstance<KyrnDayNightCycleProfile>();
};

TEST_F(DayCycleTest, TheHourPutsTheSunWhereItStandsInTheSky) {
  auto& cycle = NewWith<KyrnDayNightCycleManager>();
  cycle.DayNightProfile = profile;
  for (const auto& [hour, expected] :
       {std::pair{12.0F, Vector3(-0.349F, 0.714F, 0.607F)}, {0, {0.349F, -0.703F, -0.619F}}}) {
    // The sun is up at 12 although it rises at about 13:15 UTC, so the hour is local time.
    cycle.hour = hour;
    Step(3);
    EXPECT_LT(Vector3::Distance(Shader::Globals().GetVector("_ClimoraSunDirectionUp").XYZ(), expected), 0.003F) << hour;
  }
  // Sunrise there is at about 13:15 UTC on that day.
  EXPECT_LT(std::chrono::abs(profile->SunData.SunRise - 13h - 15min), 5min);
  EXPECT_LT(profile->SunData.Dawn, profile->SunData.SunRise);
}

TEST_F(DayCycleTest, APolarDayHasNoDawnAndNoSunset) {
  profile->Latitude = 80;
  profile->Month = 6;
  profile->UpdateFromProfile(false);
  const SunInfo& day = profile->SunData;
  // 0 marks an event that does not take place. A polar night has no sunrise either, so the sun's
  // height below tells the two apart.
  for (const auto time : {day.Dawn, day.SunRise, day.SunSet, day.Dusk}) EXPECT_EQ(time, 0ms);
  EXPECT_GT(day.UnitVectorUp.y, 0);
}

TEST_F(DayCycleTest, MidnightMovesTheDateAndTheLongitudeGivesTheZone) {
  profile->SetDateTime(std::chrono::local_days(2000y / 12 / 31) + 86000s);
  profile->TimeZoneOffsetSeconds = KyrnDayNightCycleProfile::ZoneFromLongitude;
  profile->Speed = 100;
  profile->UpdateTimeOfDay(true);
  // The update moves the clock by 1000 s: 86000 + 1000 - 86400 = 600 on the next day, which here
  // is also the next year.
  EXPECT_TRUE(profile->DateTime() == std::chrono::local_days(2001y / 1 / 1) + 600s);
  // Seven hours behind UTC: the update has put a real offset in place of the ZoneFromLongitude
  // marker.
  EXPECT_EQ(profile->TimeZoneOffsetSeconds, -25200);
  profile->Speed = -100;
  profile->UpdateTimeOfDay(true);
  EXPECT_TRUE(profile->DateTime() == std::chrono::local_days(2000y / 12 / 31) + 86000s);
}

TEST_F(DayCycleTest, ADestroyedSunDoesNotStopItsReplacement) {
  DestroyImmediate(sun.GetGameObject());
  const KyrnCelestialObject& replacement = NewSun();
  profile->UpdateFromProfile(true);
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("UpdateSuns erro"));
  // The light shines down from the sun, so its forward y is the sun's noon height of 0.714 with
  // the sign turned.
  EXPECT_NEAR(replacement.GetTransform().Forward().y, -0.714F, 0.003F);
}

TEST_F(DayCycleTest, ALightThatGoesLeavesNothingInItsSlot) {
  Light& plain = NewWith<Light>();
  plain.SetColor(Color::Red);
  sun.ShaftMultiplier = 3;
  sun.HorizonMultiplier = {4, 0.5F, 1};
  Step();
  EXPECT_EQ(Slot("_ClimoraDirLightVar1", 0), Vector4(0, 0, 3, 1.5F));
  EXPECT_EQ(Slot("_ClimoraDirLightColor", 1), Vector4(1, 0, 0, 1));

  sun.OrbitType = WeatherOrbitType::OrthographicXY;
  // The orthographic orbit does not go with a perspective camera, so the sun drops out and the red
  // light moves from slot 1 to slot 0. The zeros below show that nothing of the last frame stays
  // behind.
  Step();
  EXPECT_EQ(Slot("_ClimoraDirLightColor", 0), Vector4(1, 0, 0, 1));
  EXPECT_EQ(Slot("_ClimoraDirLightVar1", 0), Vector4::Zero);
  EXPECT_EQ(Slot("_ClimoraDirLightColor", 1), Vector4::Zero);

  camera.SetOrthographic(true);
  DestroyImmediate(plain);
  Step();
  EXPECT_EQ(Slot("_ClimoraDirLightVar1", 0).y, 1);
  EXPECT_EQ(Slot("_ClimoraDirLightColor", 1), Vector4::Zero);
}

TEST_F(DayCycleTest, OnlySixteenLightsGetSlots) {
  for (int i = 2; i <= 20; ++i) NewWith<Light>().SetIntensity(static_cast<float>(i));
  Step();
  EXPECT_EQ(Shader::Globals().GetVectorArray("_ClimoraDirLightColor").size(), 16);
  // The sun takes slot 0 and the light of intensity 2 slot 1, so slot 15 holds intensity 16 and
  // the last four lights get none.
  EXPECT_EQ(Slot("_ClimoraDirLightColor", 15).w, 16);
}

TEST_F(DayCycleTest, ScriptsReadGradientsAtTheSunsHeight) {
  sun.GetTransform().SetForward(Vector3::Down);
  SetGlobal("sun", Ref(sun));
  SetGlobal("gradient", Gradient(Color::Black, {1, 0.5F, 0, 0.5F}));
  EXPECT_NEAR(Eval<float>("sun:GetGradientLookup()"), 1, 1e-5F);
  // With the sun overhead the lookup is 1, the gradient's end. Its colour comes back multiplied by
  // its alpha: 1 * 0.5 and 0.5 * 0.5.
  EXPECT_THAT(Eval<Color>("sun:GetGradientColor(gradient)"), IsColorWithAlpha({0.5F, 0.25F, 0, 0.5F}));
  EXPECT_EQ(Eval<Color>("sun:GetGradientColor(nil)"), Color::White);
  EXPECT_TRUE(Eval<bool>("sun.LightIsActive and sun.Light.Enabled"));
}

}  // namespace
}  // namespace Testing
