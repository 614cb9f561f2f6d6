/*
 * Renders a white wall and compares its pixels with colours worked out by hand for lights, ambient
 * light, fog, reflections and a projector. With no lights and a flat black ambient the wall starts
 * out black, so a test sees just the contributions it switches on. Settings are changed through a
 * reference to the current RenderSettings and show at the next Step.
 */
#include "RenderTest.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/RenderState.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace Testing {
namespace {

/// A white lit wall that fills the view, in the dark.
class LightingTest : public RenderTest {
 protected:
  LightingTest() {
    settings.ambientMode = AmbientMode::Flat;
    settings.ambientLight = Color::Black;
  }

  static Light& NewLight(LightType lightType, Color color, Vector3 position = {}) {
    Light& light = NewWith<Light>();
    light.SetLightType(lightType);
    light.SetColor(color);
    light.SetRange(2);
    light.GetTransform().SetPosition(position);
    return light;
  }

  RenderSettings& settings = RenderSettings::Current();
  // Must stay above `wall`, whose initialiser uses it.
  Ref<Material> material = Paint(Color::White, "Vell/Lit");
  MeshRenderer& wall = Quad(material, {}, 8);
};

TEST_F(LightingTest, DirectionalLightsAddUpByAngleOnTheirLayers) {
  // Light falling 60 degrees off the wall's normal counts cos 60 = 0.5, while the red one below
  // arrives head-on and counts fully. With the ambient blue the sum is (1, 0.5, 0.25).
  NewLight(LightType::Directional, Color::Green).GetTransform().SetEulerAngles({60, 0, 0});
  Light& second = NewLight(LightType::Directional, Color::Red);
  settings.ambientLight = Color(0, 0, 0.25F);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(1, 0.5F, 0.25F)));
  second.SetCullingMask(Layers::Mask(3));
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(0, 0.5F, 0.25F)));
}

TEST_F(LightingTest, PointLightsArePerPixelOnlyWithinTheQualityBudget) {
  // Seen() reads pixel 16, whose centre lies at 16.5 / 4 - 4 = 0.125, so this light is exactly 1
  // unit in front of it. At half the range of 2, (1 - 0.5 * 0.5) squared leaves 0.5625.
  NewLight(LightType::Point, Color::Red, {0.125F, 0.125F, -1});
  NewLight(LightType::Point, Color::Blue, {-4, -4, -1});
  // Six lights 5 units away with a range of 2 cannot reach the wall, and must not push the red one
  // out of the budget.
  for (int i = 0; i < 6; ++i) NewLight(LightType::Point, Color::Green, {0, 0, -5});
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(0.5625F, 0, 0)));
  EXPECT_THAT(Seen(2.5F, 0), IsColor(Color::Black));

  // Without a budget the red light, out of range of all four corners of the wall, vanishes from
  // the centre. The blue one stands 1 unit in front of the corner at (-4, -4) and still shows
  // there.
  QualitySettings::Current().pixelLightCount = 0;
  Step();
  EXPECT_EQ(Seen().r, 0);
  EXPECT_GT(Seen(-3.9F, -3.9F).b, 0.47F);
}

TEST_F(LightingTest, TheAmbientGradientFollowsTheNormal) {
  settings.ambientMode = AmbientMode::Gradient;
  settings.ambientSkyColor = Color::Blue;
  settings.ambientEquatorColor = Color::Green;
  settings.ambientGroundColor = Color::Red;
  // The wall faces -z. Tilted by 30 degrees its normal has y = sin 30 = 0.5, halfway from equator
  // to sky; at -30 it is halfway to the ground.
  wall.GetTransform().SetEulerAngles({30, 0, 0});
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(0, 0.5F, 0.5F)));
  wall.GetTransform().SetEulerAngles({-30, 0, 0});
  Step();
  EXPECT_THAT(Seen(), IsColor(Color(0.5F, 0.5F, 0)));
}

TEST_F(LightingTest, EachKeywordOfTheLitShaderShows) {
  NewLight(LightType::Directional, Color::White).SetIntensity(0.5F);
  const Ref<Cubemap> cube = Cubemap::New(1);
  cube->SetPixel(CubeFace::NegativeZ, 0, 0, Color::Blue);
  cube->Apply();
  settings.reflectionMode = ReflectionMode::Custom;
  settings.customReflection = cube;
  // The properties are all set before the loop, so a feature that ignored its keyword would spoil
  // the other cases, NONE among them.
  material->SetColor("_MainColor", Color::Red);
  material->SetColor("_TintColor", Color::Green);
  material->SetFloat("_Cutoff", 2);
  material->SetFloat("_RimFresnel", 0);
  material->SetFloat("_RimIntensity", 0.25F);
  Shader::Globals().SetColor("_VerticalFogColor", Color::Red);
  Shader::Globals().SetVector("_VerticalFogParam", {0.5F, 3, 2, 0});

  // The light alone gives 0.5. The cutoff of 2 lies above the wall's alpha of 1 and discards it,
  // and the rim adds 0.25. Reflection and vertical fog match an even mix with blue and red: 0.5 *
  // 0.5 + 0.5 * 1 = 0.75 in one channel, 0.25 in the others.
  const std::pair<const char*, Color> cases[] = {{"NONE", Color::Gray},
                                                 {"ENABLE_MAIN_COLOR", {0.5F, 0, 0}},
                                                 {"ENABLE_TINT_COLOR", {0, 0.5F, 0}},
                                                 {"ENABLE_ALPHA_TEST", Color::Black},
                                                 {"ENABLE_RIM", {0.75F, 0.75F, 0.75F}},
                                                 {"ENABLE_SPECULAR", {0.7F, 0.7F, 0.7F}},
                                                 {"ENABLE_REFLECTION", {0.25F, 0.25F, 0.75F}},
                                                 {"ENABLE_VERTICAL_FOG", {0.75F, 0.25F, 0.25F}}};
  for (const auto& [keyword, expected] : cases) {
    material->SetKeywordNames({keyword});
    Step();
    EXPECT_THAT(Seen(), IsColor(expected)) << keyword;
  }
}

TEST_F(LightingTest, ASurfaceWithoutCullingIsLitOnTheSideThatFacesTheLight) {
  Light& sun = NewLight(LightType::Directional, Color::White);
  settings.ambientSkyColor = Color::Blue;
  settings.ambientEquatorColor = Color::Green;
  settings.ambientGroundColor = Color::Red;
  for (const char* shader : {"Vell/Lit", "Halcyra/Actor", "UI/Model"}) {
    wall.SetSharedMaterial(Paint(Color::White, shader));
    wall.SharedMaterial()->SetInt("_CullMode", static_cast<int>(CullMode::Off));
    for (const bool fromBehind : {false, true}) {
      camera.GetTransform().SetPositionAndRotation({0, 0, fromBehind ? 10.0F : -10.0F},
                                                   Quaternion::Euler(0, fromBehind ? 180.0F : 0.0F, 0));
      // The sun shines on the wall's front, then on its back.
      for (const bool litBehind : {false, true}) {
        settings.ambientMode = AmbientMode::Flat;
        // Undoes the tilt that the ambient check further down leaves behind.
        wall.GetTransform().SetEulerAngles({});
        sun.GetTransform().SetEulerAngles({0, litBehind ? 180.0F : 0.0F, 0});
        Step();
        // White only when camera and sun are on the same side of the wall.
        EXPECT_THAT(Seen(), IsColor(fromBehind == litBehind ? Color::White : Color::Black))
            << shader << (fromBehind ? ", seen from behind" : ", seen from the front")
            << (litBehind ? ", lit from behind" : ", lit from the front");
      }
      // The ambient light comes from the sky above a face tilted up and from the ground below one tilted down.
      sun.SetIntensity(0);
      settings.ambientMode = AmbientMode::Gradient;
      wall.GetTransform().SetEulerAngles({30, 0, 0});
      Step();
      // From behind, the same tilt makes the visible face look down: its normal has y = -0.5, so
      // ground replaces sky in the mix.
      EXPECT_THAT(Seen(), IsColor(fromBehind ? Color(0.5F, 0.5F, 0) : Color(0, 0.5F, 0.5F)))
          << shader << (fromBehind ? ", seen from behind" : ", seen from the front");
      sun.SetIntensity(1);
    }
  }
}

TEST_F(LightingTest, FogThickensWithDistanceInEachMode) {
  settings.fog = true;
  settings.fogColor = Color::Red;
  settings.fogStart = 5;
  settings.fogEnd = 25;
  settings.fogDensity = 0.05F;
  // The wall is 10 units away. Linear fog gives (10 - 5) / (25 - 5) = 0.25; the others use 0.05 *
  // 10 = 0.5, as it is or squared to 0.25.
  const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.25F},
                                             {FogMode::Exponential, 1 - std::exp(-0.5F)},
                                             {FogMode::ExponentialSquared, 1 - std::exp(-0.25F)}};
  for (const auto& [mode, amount] : cases) {
    settings.fogMode = mode;
    Step();
    EXPECT_THAT(Seen(), IsColor(Color(amount, 0, 0)));
  }
  // The callback comes within the frame, so the fog settings must be read after it, not before.
  Camera::PreRender().Add([&](Camera&) { settings.fog = false; });
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Black));
}

TEST_F(LightingTest, TheFirstScenesSettingsHoldUntilTheyAreDestroyed) {
  const auto spawn = [&](int end) -> GameObject& {
    return Spawn(
        fmt::format(R"({{"components": [{{"type": "Vell.SceneSettings", "settings": {{"fogEnd": {}}}}}]}})", end));
  };
  GameObject& first = spawn(11);
  // The second settings come and go while the first live, and must leave 11 in place; only the end
  // of the first brings back the defaults.
  DestroyImmediate(spawn(22));
  EXPECT_EQ(settings.fogEnd, 11);
  DestroyImmediate(first);
  EXPECT_EQ(settings.fogEnd, RenderSettings().fogEnd);
}

TEST_F(LightingTest, AProjectorPaintsTheOpaqueSurfacesInItsBeam) {
  Projector& projector = NewWith<Projector>();
  projector.GetTransform().SetPosition({2, 0, -5});
  projector.SetOrthographic(true);
  projector.SetOrthographicSize(1);
  // The beam spans x from 1 to 3 and y from -1 to 1, mapped to 0..1. Inside it blue is added
  // throughout, red in the right half and green in the upper half; outside it adds nothing. So the
  // lower right is magenta and the upper left cyan.
  projector.SetMaterial(Material::New(Shader::Parse(R"(shader "Test/Beam"
blend One One
common
  varying vec4 beam;
end
vertex
  uniform mat4 _ProjectorMatrix;
  void main() {
    beam = _ProjectorMatrix * vec4(ObjectToWorld(aPosition), 1.0);
    gl_Position = ObjectToClip(aPosition);
  }
end
fragment
  void main() { fragColor = beam.xyz == Saturate(beam.xyz) ? vec4(step(0.5, beam.xy), 1, 0) : vec4(0); }
end)",
                                                    "Beam.shader")));
  Step();
  EXPECT_THAT(Seen(2.5F, -0.5F), IsColor(Color::Magenta));
  EXPECT_THAT(Seen(1.5F, 0.5F), IsColor(Color::Cyan));
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Black));
  // The wall is on layer 0, so just its own draw remains.
  projector.SetIgnoreLayers(Layers::Mask(0));
  EXPECT_EQ(CountDraws(), 1);
}

}  // namespace
}  // namespace Testing
