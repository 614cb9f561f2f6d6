/*
 * Connects the fog's settings to the hub's camera callbacks. Before culling, the effect receives
 * the current materials and the callback that fills them, and then prepares the camera; before
 * rendering, the call goes straight to the effect. OnCreate has to run first, since the callbacks
 * and OnDisable use the effect it makes.
 */
#include "environment/fog/KyrnFullScreenFog.h"

#include "engine/reflect/TypeBuilder.h"
#include "environment/hub/KyrnCommandBufferManager.h"

namespace Halcyra {

using namespace Vell;

void KyrnFullScreenFog::OnCreate() {
  effect.emplace("ClimoraFullScreenFogScript", FogRenderQueue);
  updateShaderPropertiesAction = [this](WeatherCommandBuffer& record) { UpdateShaderProperties(record); };
}

void KyrnFullScreenFog::OnEnable() {
  KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance();
  // Without a hub nothing is registered, and these callbacks do not run until the component is
  // enabled again with a hub present.
  if (!hub) return;
  hub->RegisterPreCull([this](Camera& camera) { CameraPreCull(camera); }, this);
  hub->RegisterPreRender([this](Camera& camera) { effect->PreRenderCamera(camera); }, this, false);
}

void KyrnFullScreenFog::CameraPreCull(Camera& camera) {
  // SetupEffect runs before PreCullCamera, so that materials swapped since the last frame are the
  // ones used for this camera.
  UpdateFogProperties(camera);
  effect->PreCullCamera(camera);
}

void KyrnFullScreenFog::UpdateFogProperties(const Camera& /*camera*/) {
  effect->SetupEffect(FogMaterial, FogBlurMaterial, updateShaderPropertiesAction, true, {});
}

void KyrnFullScreenFog::UpdateShaderProperties(WeatherCommandBuffer& record) const {
  if (!FogProfile) return;
  FogProfile->UpdateMaterialProperties(*record.Material, record.Camera.Get());
  // The composite works out the fog's thickness for each pixel, so that outlines stay sharp.
  if (FogBlurMaterial && FogBlurMaterial != record.Material) FogBlurMaterial->Values().Merge(record.Material->Values());
}

void KyrnFullScreenFog::Describe(TypeBuilder<KyrnFullScreenFog>& type) {
  using Self = KyrnFullScreenFog;
  type.Field("FogProfile", &Self::FogProfile)
      .Field("FogMaterial", &Self::FogMaterial)
      .Field("FogBlurMaterial", &Self::FogBlurMaterial)
      .Field("FogRenderQueue", &Self::FogRenderQueue)
      .Field("commandBufferName", &Self::commandBufferName)
      .Field("FogFullScreenMaterial", &Self::FogFullScreenMaterial);
}

}  // namespace Halcyra
