/*
 * Renders small scenes and reads pixels back to check three kinds of floor reflection, a projected
 * shadow and light presets. The reflection test runs once for each component type, whose name is
 * written into the floor's template. A change shows in the picture only after another frame, so
 * the tests read through SeenNext(), or call Step() first, and use Seen() for further places in
 * the same frame.
 */
#include "engine/object/Layers.h"
#include "engine/render/QualitySettings.h"
#include "scene/Courtyard.h"
#include "scene/lighting/SceneLightSwitch.h"
#include "scene/reflections/ShadowProjector.h"

namespace Halcyra {
namespace {

using namespace Testing;

// The parameter is the component type to put on the floor, and also names the saved picture.
class ReflectionTest : public CourtyardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReflectionTest, ShowsWhatIsAboveThePlaneAndNothingBelowIt) {
  RenderSettings::Current().fog = true;
  GameObject& floor =
      SpawnFloor(Painted({0.1F, 0.2F, 0.25F, 1}, "Game/Reflective"), fmt::format(R"({{"type": "{}"}})", GetParam()));
  // Reaches from y = -2 to y = -1, below the plane, so none of its green may turn up in the
  // picture.
  Shape(Primitive::Cube, Glowing(Color::Green), {0, -1.5F, 2}, Vector3::One);
  const auto mirrorsCube = [&] {
    // A mirror in the plane y = 0 shows the cube at its own place with y negated.
    const Color seen = SeenNext({cubePlace.x, -cubePlace.y, cubePlace.z});
    return seen.r > seen.g + 0.15F;
  };

  EXPECT_TRUE(mirrorsCube());
  SavePicture(ScreenPixels(), GetParam());
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor({0.05F, 0.7F, 0.1F, 1}, 60)), 0);
  // Fog and the pixel light count are shared by the whole scene, so whatever a reflection does to
  // them for its own drawing must be undone within the frame.
  EXPECT_TRUE(RenderSettings::Current().fog);
  EXPECT_EQ(QualitySettings::Current().pixelLightCount, QualitySettings().pixelLightCount);

  // Relies on the reflection being the last component of the floor; the cast throws if that one is
  // no Behaviour.
  auto& reflection = dynamic_cast<Behaviour&>(*floor.Components().back());
  reflection.SetEnabled(false);
  EXPECT_FALSE(mirrorsCube());
  // Disabling must also remove the reflection's camera, leaving just the main one.
  EXPECT_EQ(AllObjects<Camera>().size(), 1);
  reflection.SetEnabled(true);
  EXPECT_TRUE(mirrorsCube());

  NewCamera().CopyFrom(camera);
  Step();
  // Two viewing cameras, each with a reflection camera of its own.
  EXPECT_EQ(AllObjects<Camera>().size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReflectionTest, ::testing::Values("Mirror", "Mirror2", "PlanarReflection"));

TEST_F(CourtyardTest, AProjectorThrowsItsCastersShadowAlongTheLight) {
  Layers::SetName(9, "CastShadow");
  cube.GetGameObject().SetLayer(9);
  Shape(Primitive::Plane, Painted({0.6F, 0.6F, 0.5F, 1}), {}, Vector3::One * 2);
  // Light along (-1, -1, 0) moves one unit left for each unit it falls, so a caster at x = 1 and y
  // = 2 would throw its shadow to x = -1 on the ground.
  const Vector3 shadowPlace{cubePlace.x - cubePlace.y, 0, 0};
  const Color lit = SeenNext(shadowPlace);

  GameObject& projector = Spawn(R"({"rotation": [10, 20, 0], "components": [
      {"type": "Projector", "orthographic": true, "orthographicSize": 3, "ignoreLayers": "CastShadow",
       "material": {"type": "Material", "shader": "Game/ShadowProjector"}},
      {"type": "ShadowProjector", "offset": -5}]})");
  const Vector3 forward = projector.GetTransform().Forward();
  Step();
  // With no "Hero light" in the scene the projector reports it and keeps the rotation from its
  // template.
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("not found Hero light"));
  EXPECT_EQ(projector.GetTransform().Forward(), forward);

  NewObject("Hero light", &NewObject("Main").GetTransform()).GetTransform().SetForward({-1, -1, 0});
  SetGlobal("shadow", Ref(projector.RequireComponent<ShadowProjector>()));
  SetGlobal("caster", Ref(cube.GetTransform()));
  // A zero vector gives no direction, and the shadow must still fall along the hero light.
  Run("shadow:SetTarget(caster) shadow:SetLightForward({0, 0, 0})");
  EXPECT_LT(SeenNext(shadowPlace).r, lit.r * 0.6F);
  EXPECT_THAT(Seen({0, 0, -1}), IsColor(lit));
  SavePicture(ScreenPixels(), "ShadowProjector");

  // The caster is on "CastShadow", so a mask of "Water" alone leaves it out and the ground is lit
  // again.
  Run("shadow:SetCullingMasks({'Water'})");
  EXPECT_THAT(SeenNext(shadowPlace), IsColor(lit));
}

TEST_F(PictureTest, PresetsLightTheSceneAndACameraMayHaveItsOwnLight) {
  Quad(Material::New(Shader::Find("Vell/Lit")));
  GameObject& presets = Spawn(R"({"components": [{"type": "SceneLightSwitch",
      "warm": {"ambientMode": "Flat", "ambientLight": "#ff0000", "lightGroup": "@Warm"},
      "cool": {"ambientMode": "Flat", "ambientLight": "#0000ff"}}], "children": [{"name": "Warm"}]})");
  presets.RequireComponent<SceneLightSwitch>().ActiveWarm();
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  presets.RequireComponent<SceneLightSwitch>().ActiveCool();
  // Switching to cool also turns off the light group of the warm preset, so Find() no longer
  // returns it.
  EXPECT_FALSE(GameObject::Find("Warm"));

  GameObject& preview = Spawn(R"({"position": [0, 0, -3], "components": [{"type": "Camera", "depth": -1},
      {"type": "CameraEnvLighting", "ambientMode": "Flat"}]})");
  const Ref<RenderTexture> picture = RenderTexture::New(8, 8, 16);
  preview.RequireComponent<Camera>().SetTargetTexture(picture);
  SetGlobal("lighting", Ref(*preview.Components().back()));
  Run("lighting.AmbientLight = {0, 1, 0, 1}");
  // The main view must stay blue while the preview's texture turns green: the camera's ambient
  // light may not leak into the other camera's picture.
  EXPECT_THAT(SeenNext(), IsColor(Color::Blue));
  EXPECT_THAT(PixelOf(picture, 4, 4), IsColor(Color::Green));
}

}  // namespace
}  // namespace Halcyra
