#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/object/Behaviour.h"
#include "scene/effects/WorkTexture.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// Throws a shadow with the `Projector` on its object: a camera draws the casters as the light sees them, and the
/// projector's material gets that picture as "_ShadowTex".
class ShadowProjector final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ShadowProjector>& type);

  ShadowProjector();

  /// What the projector follows, at its offset.
  const Vell::Ref<Vell::Transform>& Target() const { return target; }
  void SetTarget(const Vell::Ref<Vell::Transform>& value) { target = value; }
  /// Whether casters are drawn with `shadowReplaceShader` instead of their own. It counts only before the start.
  void SetIsReplaceShadow(bool value) { isReplaceShadow = value; }
  /// The zero vector takes the direction of the scene's sun, or else of "Main/Hero light".
  void SetLightForward(const Vell::Vector3& direction);
  /// The names of the casters' layers; nothing means "CastShadow".
  void SetCullingMasks(const std::optional<std::vector<std::string>>& layerNames);

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void MakeLightCamera();
  void ApplyCullingMask() const;
  void ApplyLightDirection();

  Vell::Ref<Vell::Transform> target;
  /// The shader the casters are drawn with into the shadow texture; "Game/ShadowCaster" by default.
  Vell::ShaderReference shadowReplaceShader;
  float offset = 0;  ///< From the target along the light; negative is towards the light.
  bool isReplaceShadow = true;
  Vell::Vector3 lightForward;  ///< The direction the light shines; zero takes the scene's sun.
  std::optional<std::vector<std::string>> cullingMasks;  ///< The names of the casters' layers; none means "CastShadow".

  Vell::Ref<Vell::Camera> lightCamera;
  std::optional<WorkTexture> shadowRt;
};

}  // namespace Halcyra
