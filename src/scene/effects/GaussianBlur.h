#pragma once

#include "engine/object/Behaviour.h"
#include "scene/effects/EffectPass.h"

namespace Halcyra {

/// Blurs the picture of the camera on its object.
class GaussianBlur final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<GaussianBlur>& type);

  /// The material that blurs; none when its shader is missing, and the picture then passes unchanged.
  Vell::Ref<Vell::Material> GetMaterial();

  Vell::Ref<Vell::Shader> shader;  ///< For the scripts alone.
  float BlurRadius = 1;            ///< In pixels of the reduced picture.
  int downSample = 1;              ///< How often the picture is halved first.
  int iteration = 1;               ///< How many times the vertical and horizontal blur run; more is softer, 0 none.

 private:
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;

  EffectPass pass{"Game/PostEffect/GaussianBlur"};
};

}  // namespace Halcyra
