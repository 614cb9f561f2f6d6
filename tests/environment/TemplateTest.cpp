/*
 * Spawns objects from JSON templates and checks that the values written there reach the
 * components' fields. A table pairs the JSON of one component with a function that inspects the
 * spawned object, and a single loop wraps the JSON in a template, spawns it and runs the function.
 * Together the rows cover enums by name, colours, vectors, layer lists, nested profiles, gradients
 * and shaders by name. To cover another component, add a row; the loop needs no change.
 */
#include <functional>

#include "WeatherFixture.h"
#include "environment/effects/HightFogEffect.h"
#include "environment/effects/KyrnPPGrey.h"
#include "environment/effects/KyrnWaveEffect.h"
#include "environment/fog/AreaAtmosphere.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFog.h"
#include "environment/lights/KyrnCelestialObject.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/lights/KyrnLightManager.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/sky/BackgroundDome.h"
#include "environment/sky/KyrnFullScreenClouds.h"
#include "environment/sky/KyrnSkySphere.h"
#include "environment/sky/Sky.h"

namespace Testing {
namespace {

using TemplateTest = WeatherFixture;

/// One component written in a template, and what its fields must hold once it is spawned.
struct Row {
  // The JSON object of one component, without the list around it, which the loop adds.
  const char* component;
  // Runs after the spawn and looks the component up on the object it is given.
  std::function<void(GameObject&)> check;
};

TEST_F(TemplateTest, EveryComponentTakesItsFieldsFromATemplate) {
  // Made before the rows run, because the sun's row asks this manager whether the new sun has
  // reached it.
  KyrnLightManager& lights = NewWith<KyrnLightManager>();
  const Row rows[] = {
      {R"({"type": "KyrnWeather", "CameraType": "OrthographicXZ"})",
       [](GameObject& made) { EXPECT_EQ(made.GetComponent<KyrnWeather>()->CameraType, CameraMode::OrthographicXZ); }},
      {R"({"type": "KyrnCelestialObject", "IsSun": true, "OrbitType": "CustomPerspective", "RotateYDegrees": 30,
           "TintColor": [1, 0.5, 0, 1], "Scale": 0.05, "LightPower": 4, "HorizonMultiplier": [1, 2, 3]})",
       [&lights](GameObject& made) {
         const auto& sun = *made.GetComponent<KyrnCelestialObject>();
         // The count is right only if IsSun is already set when the component registers itself;
         // fields filled in later would leave the list empty.
         EXPECT_EQ(lights.Suns().size(), 1) << "a sun from a template is one when it is made";
         EXPECT_TRUE(sun.IsSun);
         EXPECT_EQ(sun.OrbitType, WeatherOrbitType::CustomPerspective);
         EXPECT_EQ(sun.RotateYDegrees, 30);
         EXPECT_EQ(sun.TintColor, Color(1, 0.5F, 0, 1));
         // 0.05 has no exact binary form, so it is compared with a tolerance, whereas values such
         // as 0.5 and 4 are exact and can be compared as they are.
         EXPECT_FLOAT_EQ(sun.Scale, 0.05F);
         EXPECT_EQ(sun.LightPower, 4);
         EXPECT_EQ(sun.HorizonMultiplier, Vector3(1, 2, 3));
       }},
      {R"({"type": "KyrnDayNightCycleManager", "Auto": false, "hour": 18, "DayNightProfile":
           {"type": "KyrnDayNightCycleProfile", "Speed": 0, "Latitude": -33.9, "TimeZoneOffsetSeconds": -1111}})",
       [](GameObject& made) {
         const auto& cycle = *made.GetComponent<KyrnDayNightCycleManager>();
         EXPECT_FALSE(cycle.Auto);
         EXPECT_EQ(cycle.hour, 18);
         // Stops this row's function before the profile is dereferenced. It returns from the
         // lambda only, so the loop still goes on to the next row.
         ASSERT_TRUE(cycle.DayNightProfile);
         // Compared exactly against a double literal, so a detour through float on the way from
         // the JSON would fail here.
         EXPECT_EQ(cycle.DayNightProfile->Latitude, -33.9);
         // The template's -1111 is the value of this named constant.
         EXPECT_EQ(cycle.DayNightProfile->TimeZoneOffsetSeconds, KyrnDayNightCycleProfile::ZoneFromLongitude);
       }},
      {R"({"type": "KyrnFullScreenFog", "FogRenderQueue": "BeforeOpaqueImageEffects", "FogProfile":
           {"type": "KyrnFullScreenFogProfile", "FogEndDepth": 300, "SunShaftSampleCount": 12}})",
       [](GameObject& made) {
         const auto& fog = *made.GetComponent<KyrnFullScreenFog>();
         // Enums are written by the name of their constant, not by number.
         EXPECT_EQ(fog.FogRenderQueue, CameraEvent::BeforeOpaqueImageEffects);
         ASSERT_TRUE(fog.FogProfile);
         EXPECT_EQ(fog.FogProfile->FogEndDepth, 300);
         EXPECT_EQ(fog.FogProfile->SunShaftSampleCount, 12);
       }},
      {R"({"type": "KyrnFullScreenClouds", "CloudProfile": {"type": "KyrnCloudProfile", "CloudCoverTotal": 0.7}})",
       [](GameObject& made) {
         EXPECT_FLOAT_EQ(made.GetComponent<KyrnFullScreenClouds>()->CloudProfile->CloudCoverTotal, 0.7F);
       }},
      {R"({"type": "KyrnSkySphere", "kyrnSkyProfile": {"type": "KyrnSkyProfile",
           "AtmosphereProfile": {"type": "KyrnAtmosphereProfile", "MieG": 0.8}}})",
       [](GameObject& made) {
         // Two profiles deep: each nested object names its own type and is built in place as the
         // value of the field that holds it.
         EXPECT_FLOAT_EQ(made.GetComponent<KyrnSkySphere>()->kyrnSkyProfile->AtmosphereProfile->MieG, 0.8F);
       }},
      {R"({"type": "KyrnPostProcessLayer", "volumeLayer": [3, 5]})",
       [](GameObject& made) {
         // A list of layer numbers is folded into one mask, so [3, 5] must equal the two single
         // masks joined.
         EXPECT_EQ(made.GetComponent<KyrnPostProcessLayer>()->volumeLayer, Layers::Mask(3) | Layers::Mask(5));
       }},
      {R"({"type": "VerticalFog", "color": [0.1, 0.2, 0.3, 1], "density": 0.9, "top": 4, "bottom": -2})",
       [](GameObject& made) {
         const auto& fog = *made.GetComponent<VerticalFog>();
         EXPECT_EQ(fog.Color(), Color(0.1F, 0.2F, 0.3F, 1));
         EXPECT_FLOAT_EQ(fog.Density(), 0.9F);
         // The template's key is "top", while the getter speaks of a start height; "bottom" is
         // likewise read back as the end height.
         EXPECT_EQ(fog.StartHeight(), 4);
         EXPECT_EQ(fog.EndHeight(), -2);
       }},
      {R"({"type": "AreaAtmosphere", "vfogDensity": 0.25, "vfogEndHeight": -9, "transmitTime": 2})",
       [](GameObject& made) {
         const auto& area = *made.GetComponent<AreaAtmosphere>();
         EXPECT_FLOAT_EQ(area.VFogDensity(), 0.25F);
         EXPECT_EQ(area.VFogEndHeight(), -9);
         EXPECT_EQ(area.TransmitTime(), 2);
       }},
      {R"({"type": "BackgroundDome", "MainTexST": [2, 2, 0.5, 0], "DrawLayer": 4, "Shader": "Halcyra/BackgroundDome"})",
       [](GameObject& made) {
         const auto& dome = *made.GetComponent<BackgroundDome>();
         EXPECT_EQ(dome.MainTexST, Vector4(2, 2, 0.5F, 0));
         EXPECT_EQ(dome.DrawLayer, 4);
         // The shader is written as a name, and a field that tests true shows that the name was
         // resolved.
         EXPECT_TRUE(dome.Shader);
       }},
      {R"({"type": "Sky", "TextureSize": "_128x1", "SunColor": "#000000", "MoonSize": 0.3, "Stretch": 4,
           "SkyGradient": [[0, "#ff0000"], [1, "#0000ff"]]})",
       [](GameObject& made) {
         const auto& sky = *made.GetComponent<Sky>();
         EXPECT_EQ(sky.TextureSize, EnumTextureSize::_128x1);
         // A hex colour without an alpha part comes out opaque, hence the 1 at the end.
         EXPECT_EQ(sky.SunColor, Color(0, 0, 0, 1));
         EXPECT_FLOAT_EQ(sky.MoonSize, 0.3F);
         EXPECT_EQ(sky.Stretch, 4);
         // Gradient keys are pairs of position and colour, so position 0 must give the first
         // pair's red.
         EXPECT_THAT(sky.SkyGradient().Evaluate(0), IsColor(Color::Red));
       }},
      {R"({"type": "KyrnWaveEffect", "waveStrength": 0.3, "totalFactor": 40, "waveWith": 0.5})",
       [](GameObject& made) {
         const auto& wave = *made.GetComponent<KyrnWaveEffect>();
         EXPECT_FLOAT_EQ(wave.waveStrength, 0.3F);
         EXPECT_EQ(wave.totalFactor, 40);
         EXPECT_EQ(wave.waveWith, 0.5F);
       }},
      {R"({"type": "KyrnPPGrey", "tempCameraLayers": [8]})",
       [](GameObject& made) { EXPECT_EQ(made.GetComponent<KyrnPPGrey>()->tempCameraLayers, Layers::Mask(8)); }},
      {R"({"type": "HightFogEffect", "shader": "Vell/Unlit"})",
       [](GameObject& made) {
         // Read back through the material, which shows that the shader was not just stored but is
         // the one the effect draws with.
         EXPECT_EQ(made.GetComponent<HightFogEffect>()->GetMaterial()->GetShader()->Name(), "Vell/Unlit");
       }},
  };
  for (const Row& row : rows) {
    // Adds the row's JSON to a failure message, which tells the rows apart, since they share this
    // one loop.
    SCOPED_TRACE(row.component);
    // A camera is listed ahead of the component, so whatever is under test is spawned beside one
    // on the same object.
    GameObject& made = Spawn(std::string(R"({"components": [{"type": "Camera"}, )") + row.component + "]}");
    row.check(made);
  }
}

}  // namespace
}  // namespace Testing
