#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "scene/Register.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Testing {

using namespace Vell;

/// A screen of 64 x 64 pixels, and a main camera on black that shows x and y from -4 to 4 from z = -10.
class PictureTest : public ScriptTest {
 protected:
  static constexpr int side = 64;

  PictureTest() {
    Halcyra::RegisterScene();
    Screen::SetResolution(side, side, false);
    camera.GetGameObject().SetTag("MainCamera");
  }

  static Camera& NewCamera() {
    Camera& made = NewWith<Camera>("Camera");
    made.GetTransform().SetPosition({0, 0, -10});
    made.SetOrthographic(true);
    made.SetOrthographicSize(4);
    made.SetBackgroundColor(Color::Black);
    return made;
  }

  /// A material that shows its colour whatever the light; its shader knows all the game's keywords.
  static Ref<Material> Glowing(Color color) {
    const Ref<Material> material = Material::New(Shader::Find("Vell/Lit"));
    material->SetMainColor(Color::Black);
    material->SetColor("_EmissionColor", color);
    return material;
  }

  static MeshRenderer& Shape(Primitive shape, const Ref<Material>& material, Vector3 position, Vector3 scale,
                             Transform* parent = nullptr) {
    GameObject& object = CreatePrimitive(shape, material);
    object.GetTransform().SetParent(parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    return object.RequireComponent<MeshRenderer>();
  }

  static MeshRenderer& Quad(const Ref<Material>& material, Vector3 position = {}, Transform* parent = nullptr) {
    return Shape(Primitive::Quad, material, position, Vector3::One * 2, parent);
  }

  /// The screen's pixel at a place of the world.
  Color Seen(Vector3 place = {}) const {
    const Vector3 pixel = camera.WorldToScreenPoint(place);
    return ScreenPixel(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y));
  }

  /// The same after one more frame.
  Color SeenNext(Vector3 place = {}) {
    Step();
    return Seen(place);
  }

  Bitmap NextPicture() {
    Step();
    return ScreenPixels();
  }

  Camera& camera = NewCamera();
};

}  // namespace Testing
