#pragma once

#include "engine/base/Files.h"
#include "engine/graphics/Shader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "environment/Register.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "support/Bundles.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Testing {

using namespace Halcyra;
using namespace Vell;

/// A screen of 64 x 64 pixels, and a main camera on black that looks along +z from the origin.
class WeatherFixture : public ScriptTest {
 protected:
  WeatherFixture() {
    RegisterEnvironment();
    Screen::SetResolution(64, 64, false);
    camera.GetGameObject().SetTag("MainCamera");
    camera.SetBackgroundColor(Color::Black);
  }

  static KyrnCommandBufferManager& NewHub() {
    return NewWith<KyrnWeather>().GetGameObject().AddComponent<KyrnCommandBufferManager>();
  }

  /// An instance of the sample's day-and-night set-up.
  static GameObject& SpawnSky() {
    const auto bundle = LoadBundle({{"world/sky.prefab", Files::Read(SAMPLE_FOLDER "/world/sky.prefab")}});
    return *Instantiate(bundle->LoadAsset<GameObject>("sky"));
  }

  /// A square that faces the camera.
  static GameObject& Wall(Vector3 position, float size, Color color, std::string_view shader = "Vell/Unlit") {
    const Ref<Material> material = Material::New(Shader::Find(shader));
    material->SetMainColor(color);
    GameObject& wall = CreatePrimitive(Primitive::Quad, material);
    wall.GetTransform().SetPosition(position);
    wall.GetTransform().SetLocalScale(Vector3::One * size);
    return wall;
  }

  static Color Centre() { return ScreenPixel(32, 32); }

  Camera& camera = NewWith<Camera>("Camera");
};

}  // namespace Testing
