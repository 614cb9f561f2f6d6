#pragma once

#include <functional>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Testing {

using namespace Vell;

/// An image effect that runs a function.
class Effect final : public Behaviour {
 public:
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override { run(source, destination); }
  bool IsOpaqueImageEffect() const override { return opaque; }

  std::function<void(RenderTexture&, RenderTexture*)> run;
  bool opaque = false;
};

/// Runs a function when its object is about to be rendered.
class WillRender final : public Behaviour {
 public:
  void OnWillRenderObject() override { run(); }

  std::function<void()> run;
};

/// A screen of 32 x 32 pixels, and a camera on black that shows x and y from -4 to 4 from z = -10.
class RenderTest : public EngineTest {
 protected:
  static constexpr int side = 32;

  RenderTest() { Screen::SetResolution(side, side, false); }

  static Camera& NewCamera() {
    Camera& made = NewWith<Camera>("Camera");
    made.GetTransform().SetPosition({0, 0, -10});
    made.SetOrthographic(true);
    made.SetOrthographicSize(4);
    made.SetFarClip(50);
    made.SetBackgroundColor(Color::Black);
    return made;
  }

  static Ref<Material> Paint(Color color, std::string_view shader = "Vell/Unlit") {
    const Ref<Material> material = Material::New(Shader::Find(shader));
    material->SetMainColor(color);
    return material;
  }

  /// A material whose pixels are a GLSL expression of `source`, the colour of "_MainTex".
  static Ref<Material> Filter(std::string_view expression) {
    return Material::New(Shader::Parse(fmt::format(R"(shader "Test/Filter"
fragment
  #include "Camera.glsl"
  uniform sampler2D _MainTex;
  uniform vec4 _Value;
  void main() {{ vec4 source = texture(_MainTex, uv); fragColor = {}; }}
end)",
                                                   expression),
                                       "Filter.shader"));
  }

  static MeshRenderer& Quad(const Ref<Material>& material, Vector3 position = {}, float size = 2) {
    GameObject& object = CreatePrimitive(Primitive::Quad, material);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(Vector3::One * size);
    return object.RequireComponent<MeshRenderer>();
  }

  static Effect& AddEffect(Camera& owner, std::string_view expression, bool opaque = false) {
    Effect& effect = owner.GetGameObject().AddComponent<Effect>();
    effect.run = [material = Filter(expression)](RenderTexture& source, RenderTexture* destination) {
      Graphics::Blit(source, destination, material);
    };
    effect.opaque = opaque;
    return effect;
  }

  /// The screen's pixel at a place of the world, as the first camera shows it.
  static Color Seen(float x = 0, float y = 0) { return SeenIn(*Graphics::ScreenTexture(), x, y); }
  static Color SeenIn(RenderTexture& texture, float x = 0, float y = 0) {
    return texture.ToBitmap().At(Math::FloorToInt((x + 4) * side / 8), Math::FloorToInt((y + 4) * side / 8));
  }

  Camera& camera = NewCamera();
};

}  // namespace Testing
