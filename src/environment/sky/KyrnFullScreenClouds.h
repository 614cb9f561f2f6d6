#pragma once

#include <optional>

#include "engine/object/DataAsset.h"
#include "environment/hub/KyrnFullScreenEffect.h"
#include "environment/hub/KyrnWeather.h"

namespace Halcyra {

class KyrnCelestialObject;

/// How cloudy the sky is.
class KyrnCloudProfile final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<KyrnCloudProfile>& type);

  float CloudCoverTotal = 0;  ///< From 0 to 1.
};

/// The clouds' buffer holds only what its owner adds.
using KyrnFullScreenEffectClouds = KyrnFullScreenEffect;

/// Draws the main sun's mesh for each camera that the hub serves, and holds the scene's cloud cover.
class KyrnFullScreenClouds final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFullScreenClouds>& type);

  static KyrnFullScreenClouds* Instance() { return KyrnWeather::FindOrCreateInstance<KyrnFullScreenClouds>(false); }

  /// The scene's cloud cover; 0 without an enabled component that has a profile.
  static float CloudCover();

  /// Records a draw of the sun's mesh, or logs that it lacks a mesh or a material.
  static void RenderCelestialObject(const KyrnCelestialObject* sun, Vell::CommandBuffer& buffer);

  /// Makes the effect that builds the sun pass, once.
  void EnsureProfile();

  void OnEnable() override;
  void OnLateUpdate() override { effect->SetupEffect(Material, {}, {}, false, preSetupCommandBufferAction); }
  void OnDisable() override { effect->Dispose(); }

  Vell::Ref<KyrnCloudProfile> CloudProfile;  ///< The scene's cloud cover; none gives a clear sky.
  Vell::Ref<Vell::Material> Material;        ///< Kept in the records; nothing draws it.
  /// Where in a camera's frame the sun is drawn; read when first enabled.
  Vell::CameraEvent RenderQueue = Vell::CameraEvent::BeforeOpaqueImageEffects;

 private:
  static void PreSetupCommandBuffer(WeatherCommandBuffer& record);

  std::optional<KyrnFullScreenEffectClouds> effect;
  KyrnFullScreenEffect::RecordCallback preSetupCommandBufferAction = &PreSetupCommandBuffer;
};

/// Marks where lightning belongs in a scene's environment. It does nothing.
class KyrnLightningBoltDataStructures final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnLightningBoltDataStructures>& /*type*/) {}
};

}  // namespace Halcyra
