#pragma once

#include <string_view>

#include "engine/graphics/Material.h"

namespace Vell {
class RenderTexture;
}

namespace Halcyra {

/// One full-screen step of an image effect: a shader, and its material from the first use on.
class EffectPass {
 public:
  explicit EffectPass(std::string_view defaultShader);

  /// Whether the shader is there and compiles.
  bool IsUsable() const;
  /// Only for a usable pass.
  const Vell::Ref<Vell::Material>& GetMaterial();
  /// A missing destination is the screen.
  void Run(const Vell::Ref<Vell::Texture>& source, const Vell::Ref<Vell::RenderTexture>& destination);
  /// Run with "_Offsets" set for a blur along one axis. A spread of 512 is the picture's height.
  void RunVertically(const Vell::Ref<Vell::Texture>& source, const Vell::Ref<Vell::RenderTexture>& destination,
                     float spread);
  void RunHorizontally(const Vell::Ref<Vell::Texture>& source, const Vell::Ref<Vell::RenderTexture>& destination,
                       float spread, float aspect);

  /// Stored as its shader.
  friend void LoadValue(EffectPass& pass, const Vell::Json& json, Vell::LoadContext& context) {
    LoadValue(pass.shader, json, context);
  }

  /// A copy shares the shader and makes its own material.
  EffectPass(const EffectPass& other) : shader(other.shader) {}
  EffectPass& operator=(const EffectPass& other);
  ~EffectPass() = default;

 private:
  Vell::ShaderReference shader;
  Vell::Owned<Vell::Material> material;
};

/// Width over height.
float AspectOf(const Vell::Texture& texture);

}  // namespace Halcyra
