#pragma once

#include <string_view>

#include "engine/graphics/Material.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// An image effect on a camera that draws through one shader, with a material made when it is first needed.
/// Without a shader the device can run, the picture passes through unchanged.
class PostEffectBase : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<PostEffectBase>& type);

  /// A new material of the shader, never saved; none when the shader is missing or the device cannot run it.
  static Vell::Ref<Vell::Material> GenerateMaterial(const Vell::Ref<Vell::Shader>& shader);

  /// The material, made from `shader` when there is none yet; none while none can be made.
  Vell::Ref<Vell::Material> GetMaterial();

  Vell::ShaderReference shader;  ///< The shader that the made material uses; each effect starts with its own default.
  Vell::Ref<Vell::Material> material;  ///< Authored, or made by the effect.

 protected:
  explicit PostEffectBase(std::string_view defaultShader);

  /// Makes a material the effect's own: it is destroyed when replaced or when the effect goes.
  void Adopt(Vell::Ref<Vell::Material> made);

  /// Copies the source into the destination through the material, or unchanged without one.
  void Draw(Vell::RenderTexture& source, Vell::RenderTexture* destination);

 private:
  Vell::Owned<Vell::Material> made;
};

/// The same for the grey effect.
class KyrnShaderPostEffectBase : public PostEffectBase {
 public:
  static void Describe(Vell::TypeBuilder<KyrnShaderPostEffectBase>& type);

 protected:
  using PostEffectBase::PostEffectBase;
};

}  // namespace Halcyra
