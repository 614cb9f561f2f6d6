#pragma once

#include <optional>
#include <string>

#include "environment/fog/KyrnFogProfile.h"
#include "environment/fog/KyrnFullScreenEffectFog.h"

namespace Halcyra {

/// Lays depth fog and sun shafts over the opaque picture of each camera that the hub serves.
class KyrnFullScreenFog final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFullScreenFog>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { effect->Dispose(); }

  /// The settings drawn; none leaves the fog material's values as they are.
  Vell::Ref<KyrnFullScreenFogProfile> FogProfile;
  Vell::Ref<Vell::Material> FogMaterial;      ///< Of "Climora/Fog", or a shader with the same four passes.
  Vell::Ref<Vell::Material> FogBlurMaterial;  ///< Of "Climora/FogBlur". It is given the fog material's values too.
  /// Where in a camera's frame the fog is drawn; read as the component is made.
  Vell::CameraEvent FogRenderQueue = Vell::CameraEvent::BeforeTransparent;
  // Kept for the scenes that give them; the fog reads neither.
  std::string commandBufferName;                    ///< Stored only.
  Vell::Ref<Vell::Material> FogFullScreenMaterial;  ///< Stored only.

 private:
  void CameraPreCull(Vell::Camera& camera);
  /// Hands the effect this component's materials and settings, which the build then uses.
  void UpdateFogProperties(const Vell::Camera& camera);
  void UpdateShaderProperties(WeatherCommandBuffer& record) const;

  std::optional<KyrnFullScreenEffectFog> effect;
  KyrnFullScreenEffect::RecordCallback updateShaderPropertiesAction;
};

}  // namespace Halcyra
