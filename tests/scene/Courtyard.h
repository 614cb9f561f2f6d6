#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "scene/PictureTest.h"

namespace Testing {

/// A perspective view, 320 x 180, from above of a red cube and a glowing ball that hover over a floor under a sky.
class CourtyardTest : public PictureTest {
 protected:
  static constexpr Vector3 cubePlace{-1.5F, 1.2F, 0};

  CourtyardTest() {
    Screen::SetResolution(320, 180, false);
    camera.SetOrthographic(false);
    camera.SetFieldOfView(45);
    camera.GetTransform().SetPosition({0, 3, -9});
    camera.GetTransform().LookAt({0, 0.5F, 0});
    RenderSettings::Current().skybox = Material::New(Shader::Find("Vell/Skybox"));
    NewWith<Light>("Sun").GetTransform().SetEulerAngles({50, 30, 0});
    Shape(Primitive::Sphere, Glowing({1, 0.95F, 0.7F, 1}), {1.5F, 1.2F, 0}, Vector3::One * 1.4F);
  }

  static Ref<Material> Painted(Color color, std::string_view shader = "Vell/Lit") {
    const Ref<Material> material = Material::New(Shader::Find(shader));
    material->SetMainColor(color);
    return material;
  }

  /// Adds a component from its JSON to an object's template, and gives the new object.
  GameObject& SpawnFloor(const Ref<Material>& material, std::string_view component) {
    Provide("floor", material);
    Provide("plane", PrimitiveMesh(Primitive::Plane));
    return Spawn(fmt::format(R"({{"scale": 2, "components": [{{"type": "MeshFilter", "mesh": "plane"}},
        {{"type": "MeshRenderer", "materials": ["floor"]}}, {}]}})",
                             component));
  }

  MeshRenderer& cube = Shape(Primitive::Cube, Painted({0.9F, 0.1F, 0.1F, 1}), cubePlace, Vector3::One * 1.2F);
};

}  // namespace Testing
