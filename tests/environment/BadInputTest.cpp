/*
 * Breaks a complete environment in one way at a time and checks that the picture stays close to
 * what it was. EnvironmentFixture builds the scene and hands out its parts through Exposed; an
 * entry of faults spoils some of them, and BadInputTest compares the wall and the sky before and
 * after. Two further tests use the same scene to check that render targets do not pile up over
 * many frames and that effects which are switched off stop drawing.
 */
#include "PostProcessingFixture.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFog.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/lights/KyrnLightManager.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnWave.h"
#include "environment/sky/Sky.h"

namespace Testing {
namespace {

/// The sample's whole environment: its day, its sky and fogs, a valley fog on the camera and the courtyard's look, with
/// a green wall before the camera and the noon sky above it.
class EnvironmentFixture : public PostProcessingTest {
 protected:
  // The members sky, cycle and valley are initialised before this body runs, so it can set them at
  // once. The volume exists only after Spawn, which is why it is a pointer filled in last.
  EnvironmentFixture() {
    Wall({0, 0, 5}, 3, Color::Green);
    camera.GetTransform().SetEulerAngles({-20, 0, 0});
    cycle.hour = 12;
    valley.SetDensity(1);
    valley.SetStartHeight(-1);
    valley.SetEndHeight(-16);
    Spawn(R"({"components": [{"type": "KyrnPostProcessVolume", "isGlobal": true, "sharedProfile": {
      "type": "KyrnPostProcessProfile", "settings": [
        {"type": "KyrnBloom", "enabled": true, "intensity": 2, "threshold": 0.9, "diffusion": 3},
        {"type": "KyrnDepthOfField", "enabled": true, "focusDistance": 9, "aperture": 4, "focalLength": 40},
        {"type": "KyrnColorGrading", "enabled": true, "temperature": 6, "saturation": 12, "contrast": 10},
        {"type": "KyrnWave", "enabled": true, "waveStrength": 0}]}}]})");
    volume = FindComponents<KyrnPostProcessVolume>().front();
  }

  template <class T>
  T& Look() {
    return *volume->profile()->GetSetting<T>();
  }

 public:
  /// What a fault may break.
  struct Parts {
    template <class T>
    T& Look() const {
      return *volume.profile()->GetSetting<T>();
    }

    // References into the fixture, since the faults are free lambdas that cannot reach its
    // protected members.
    KyrnPostProcessLayer& layer;
    KyrnPostProcessVolume& volume;
    GameObject& sky;
    KyrnDayNightCycleManager& cycle;
    VerticalFog& valley;
  };

 protected:
  Parts Exposed() { return {layer, *volume, sky, cycle, valley}; }

  /// What the wall and the sky show.
  static std::pair<Color, Color> Seen() { return {ScreenPixel(32, 20), ScreenPixel(32, 60)}; }

  GameObject& sky = SpawnSky();
  KyrnDayNightCycleManager& cycle = *sky.GetComponent<KyrnDayNightCycleManager>();
  VerticalFog& valley = camera.GetGameObject().AddComponent<VerticalFog>();
  KyrnPostProcessVolume* volume = nullptr;
};

Ref<KyrnPostProcessResources> Missing(ShaderReference KyrnPostProcessResources::Shaders::*shader) {
  // A fresh instance takes a copy of the default's shaders before one is emptied, so that the
  // shared default stays whole for other tests.
  const Ref<KyrnPostProcessResources> resources = DataAsset::CreateInstance<KyrnPostProcessResources>();
  resources->shaders = KyrnPostProcessResources::Default()->shaders;
  resources->shaders.*shader = {};
  return resources;
}

struct Fault {
  const char* name;
  std::function<void(const EnvironmentFixture::Parts&)> make;
  // Entries that leave this out get true. False is for faults that may change the sky itself, such
  // as a missing sky shader or an hour of 1e9.
  bool skyStays = true;  ///< Whether the sky keeps its colour too.
};

class BadInputTest : public EnvironmentFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(BadInputTest, GivesASanePictureAndNeverACrash) {
  Step(3);
  const auto [wall, above] = Seen();
  // Kept for OneByOneScreen, where the pixels at (32, 20) and (32, 60) no longer exist and the
  // single pixel is compared with the old centre.
  const Color centre = Centre();
  // Without these two checks, a scene that was black from the start would match a black result and
  // pass.
  ASSERT_GT(wall.g, 0.5F);
  ASSERT_GT(above.b, 0.5F);
  GetParam().make(Exposed());
  Step(3);
  if (Screen::Width() == 1) {
    EXPECT_THAT(ScreenPixel(0, 0), IsColor(centre, 48));
  } else {
    EXPECT_THAT(ScreenPixel(32, 20), IsColor(wall, 48));
    if (GetParam().skyStays) {
      EXPECT_THAT(ScreenPixel(32, 60), IsColor(above, 48));
    }
  }
  // Errors and warnings are dropped unread: a fault may cause some, and the picture alone decides.
  TakeErrors();
  warnings.clear();
}

const Fault faults[] = {
    {"OneByOneScreen", [](const EnvironmentFixture::Parts&) { Screen::SetResolution(1, 1, false); }},
    {"NoUberShader",
     [](const EnvironmentFixture::Parts& test) {
       test.layer.m_Resources = Missing(&KyrnPostProcessResources::Shaders::uber);
     }},
    {"NoBloomShader",
     [](const EnvironmentFixture::Parts& test) {
       test.layer.m_Resources = Missing(&KyrnPostProcessResources::Shaders::bloom);
     }},
    {"NoResources", [](const EnvironmentFixture::Parts& test) { test.layer.m_Resources = {}; }},
    {"NoPostProfile", [](const EnvironmentFixture::Parts& test) { test.volume.sharedProfile = {}; }},
    {"NoFogProfile",
     [](const EnvironmentFixture::Parts& test) { test.sky.GetComponent<KyrnFullScreenFog>()->FogProfile = {}; }},
    {"NoFogMaterial",
     [](const EnvironmentFixture::Parts& test) { test.sky.GetComponent<KyrnFullScreenFog>()->FogMaterial = {}; }},
    {"NoDayProfile", [](const EnvironmentFixture::Parts& test) { test.cycle.DayNightProfile = {}; }},
    {"NoSun", [](const EnvironmentFixture::Parts&) { DestroyImmediate(GameObject::Find("Sun")); }},
    {"NoLightManager",
     [](const EnvironmentFixture::Parts& test) { DestroyImmediate(test.sky.GetComponent<KyrnLightManager>()); }},
    {"NoSkyShader",
     [](const EnvironmentFixture::Parts& test) {
       Sky& sky = *test.sky.GetComponent<Sky>();
       sky.SkyboxShader = {};
       // Off and on again, so that the component is enabled anew with its shader already gone.
       sky.SetEnabled(false);
       sky.SetEnabled(true);
     },
     false},
    {"PolarLatitude", [](const EnvironmentFixture::Parts& test) { test.cycle.DayNightProfile->Latitude = 90; }},
    {"PolarNight",
     [](const EnvironmentFixture::Parts& test) {
       // June is winter in the south, so at 89.9 degrees south the sun stays below the horizon all
       // day.
       test.cycle.DayNightProfile->Latitude = -89.9;
       test.cycle.DayNightProfile->Month = 6;
     }},
    {"NaNHour", [](const EnvironmentFixture::Parts& test) { test.cycle.hour = NAN; }},
    {"NaNPlace",
     [](const EnvironmentFixture::Parts& test) {
       test.cycle.DayNightProfile->Latitude = NAN;
       test.cycle.DayNightProfile->Longitude = NAN;
     }},
    {"NaNFogs",
     [](const EnvironmentFixture::Parts& test) {
       test.sky.GetComponent<KyrnFullScreenFog>()->FogProfile->FogDensity = NAN;
       test.valley.SetDensity(NAN);
       test.valley.SetStartHeight(NAN);
     }},
    {"NaNLook",
     [](const EnvironmentFixture::Parts& test) {
       test.Look<KyrnBloom>().intensity->Override(NAN);
       test.Look<KyrnBloom>().threshold->Override(NAN);
       test.Look<KyrnDepthOfField>().focusDistance->Override(NAN);
       test.Look<KyrnColorGrading>().saturation->Override(NAN);
       test.Look<KyrnColorGrading>().temperature->Override(NAN);
       test.Look<KyrnColorGrading>().mixerGreenOutGreenIn->Override(NAN);
     }},
    {"OutOfRangeLook",
     [](const EnvironmentFixture::Parts& test) {
       test.Look<KyrnBloom>().diffusion->Override(1000);
       test.Look<KyrnDepthOfField>().aperture->Override(0);
       test.Look<KyrnDepthOfField>().focalLength->Override(-5);
       test.Look<KyrnColorGrading>().contrast->Override(1e9F);
     },
     false},
    {"OutOfRangeDay",
     [](const EnvironmentFixture::Parts& test) {
       test.cycle.hour = 1e9F;
       test.cycle.DayNightProfile->Month = 40;
       test.cycle.DayNightProfile->Day = -3;
       test.cycle.DayNightProfile->Latitude = 1e6;
     },
     false},
    {"UpsideDownValleyFog",
     [](const EnvironmentFixture::Parts& test) {
       // The fixture's fog runs from -1 down to -16. Here the start lies below the end, so end
       // minus start changes sign, from -15 to 25.
       test.valley.SetStartHeight(-20);
       test.valley.SetEndHeight(5);
       test.valley.SetDensity(1e9F);
     }},
};

// The entry's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, BadInputTest, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

using EnvironmentTest = EnvironmentFixture;

TEST_F(EnvironmentTest, AThousandFramesOfTheWholeLookKeepTheirTargets) {
  Look<KyrnWave>().waveStrength->Override(0.5F);
  Screen::SetResolution(16, 16, false);
  Step(5);
  // Counted after a few frames at the new size, when the targets in use have been made. A leak of
  // one target per frame would then show as 1000 more.
  const int settled = RenderTexture::TemporaryCount();
  for (int frame = 0; frame < 1000; ++frame) {
    // 1000 steps of 0.05 hours make 50 hours, a little over two days, so the run passes through
    // day and night; fmod keeps the hour below 24.
    cycle.hour = std::fmod(cycle.hour + 0.05F, 24.0F);
    Step();
  }
  EXPECT_LE(RenderTexture::TemporaryCount(), settled);
}

TEST_F(EnvironmentTest, SwitchedOffEffectsDrawNothing) {
  const auto draws = [&] {
    Step();
    return std::ranges::count_if(layer.CommandBuffer()->Commands(), [](const RenderCommand& command) {
      return command.kind == RenderCommand::Kind::DrawMesh;
    });
  };
  // The fixture leaves the wave at strength 0, so it is given something to draw before its draws
  // are counted.
  Look<KyrnWave>().waveStrength->Override(0.5F);
  const auto all = draws();
  for (const std::string_view name : {"bloom", "dof", "grading", "wave"}) {
    // Taken anew in each round: an effect stays off once it is switched off, so every round has to
    // lower the count further.
    const auto before = draws();
    if (name == "bloom") Look<KyrnBloom>().enabled->Override(false);
    if (name == "dof") Look<KyrnDepthOfField>().enabled->Override(false);
    if (name == "grading") Look<KyrnColorGrading>().enabled->Override(false);
    if (name == "wave") Look<KyrnWave>().enabled->Override(false);
    EXPECT_LT(draws(), before) << name;
  }
  EXPECT_LT(draws(), all);
  EXPECT_LE(draws(), 2) << "a copy in and a final pass out";
}

}  // namespace
}  // namespace Testing
