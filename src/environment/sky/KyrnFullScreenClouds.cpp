/*
 * Records the sun's mesh into the cameras' command buffers and answers how cloudy the scene is.
 * Enabling makes the effect and registers a pre-cull callback that passes each camera to it. The
 * late update hands the effect the callback that records the sun.
 */
#include "environment/sky/KyrnFullScreenClouds.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "environment/lights/KyrnLightManager.h"

namespace Halcyra {

using namespace Vell;

void KyrnCloudProfile::Describe(TypeBuilder<KyrnCloudProfile>& type) {
  type.Field("CloudCoverTotal", &KyrnCloudProfile::CloudCoverTotal);
}

float KyrnFullScreenClouds::CloudCover() {
  const KyrnFullScreenClouds* clouds = Instance();
  return clouds && clouds->Enabled() && clouds->CloudProfile ? clouds->CloudProfile->CloudCoverTotal : 0;
}

void KyrnFullScreenClouds::RenderCelestialObject(const KyrnCelestialObject* sun, CommandBuffer& buffer) {
  // Having no sun is an ordinary case and stays silent; only a sun with parts missing is logged.
  if (!sun) return;
  if (!sun->MeshFilter || !sun->MeshFilter->SharedMesh() || !sun->Renderer || !sun->Renderer->SharedMaterial()) {
    Log::Error("RenderCelestialObject fail");
    return;
  }
  const Transform& place = sun->GetTransform();
  // The matrix is built from world values, so a parent's movement and scale reach the drawn sun.
  buffer.DrawMesh(sun->MeshFilter->SharedMesh(), Matrix4x4::TRS(place.Position(), place.Rotation(), place.LossyScale()),
                  sun->Renderer->SharedMaterial());
}

void KyrnFullScreenClouds::PreSetupCommandBuffer(WeatherCommandBuffer& record) {
  if (KyrnLightManager* lights = KyrnLightManager::Instance()) {
    RenderCelestialObject(lights->SunPerspective(), *record.CommandBuffer);
  }
}

void KyrnFullScreenClouds::EnsureProfile() {
  if (!effect) effect.emplace("ClimoraFullScreenCloudsScript", RenderQueue);
}

void KyrnFullScreenClouds::OnEnable() {
  KyrnWeather::RemoveNull<KyrnFullScreenClouds>();
  // Must come before the registration, since the callback uses the effect without a check. The
  // effect object outlives a disable, so enabling again finds it still there.
  EnsureProfile();
  if (KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance()) {
    hub->RegisterPreCull([this](Camera& camera) { effect->PreCullCamera(camera); }, this);
  }
}

void KyrnFullScreenClouds::Describe(TypeBuilder<KyrnFullScreenClouds>& type) {
  type.Field("CloudProfile", &KyrnFullScreenClouds::CloudProfile)
      .Field("Material", &KyrnFullScreenClouds::Material)
      .Field("RenderQueue", &KyrnFullScreenClouds::RenderQueue);
}

}  // namespace Halcyra
