/*
 * Swaps a camera's lighting into the shared render settings before it renders and puts the earlier
 * values back afterwards. `OnPreRender` saves those values in `origin`; `Restore` writes them back
 * and empties it, so a filled `origin` means that a swap is pending.
 */
#include "scene/lighting/CameraEnvLighting.h"

#include "engine/graphics/Cubemap.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void CameraEnvLighting::OnPreRender() {
  // Undoes a swap still pending; otherwise this camera's own values would be saved as the original
  // ones.
  Restore();
  RenderSettings& settings = RenderSettings::Current();
  origin.emplace(Origin{.lighting = {},
                        .reflectionMode = std::exchange(settings.reflectionMode, reflectionMode),
                        .reflectionIntensity = std::exchange(settings.reflectionIntensity, reflectionIntensity)});
  // Must come before `Apply` overwrites the settings. The two reflection values were already
  // swapped above, as `AmbientLighting` does not cover them.
  origin->lighting.Capture();
  Apply();
}

void CameraEnvLighting::Restore() {
  if (!origin) return;
  origin->lighting.Apply();
  RenderSettings::Current().reflectionMode = origin->reflectionMode;
  RenderSettings::Current().reflectionIntensity = origin->reflectionIntensity;
  origin.reset();
}

void CameraEnvLighting::Describe(TypeBuilder<CameraEnvLighting>& type) {
  type.Alias("Halcyra.CameraEnvLighting")
      .Field("reflectionMode", &CameraEnvLighting::reflectionMode)
      .Field("reflectionIntensity", &CameraEnvLighting::reflectionIntensity)
      .Property("AmbientMode", &CameraEnvLighting::ambientMode)
      .Property("AmbientIntensity", &CameraEnvLighting::ambientIntensity)
      .Property("AmbientLight", &CameraEnvLighting::ambientLight)
      .Property("AmbientSkyColor", &CameraEnvLighting::ambientSkyColor)
      .Property("AmbientEquatorColor", &CameraEnvLighting::ambientEquatorColor)
      .Property("AmbientGroundColor", &CameraEnvLighting::ambientGroundColor)
      .Property("CustomReflection", &CameraEnvLighting::customReflection)
      .Property("ReflectionIntensity", &CameraEnvLighting::reflectionIntensity)
      .Property("Fog", &CameraEnvLighting::fog);
}

}  // namespace Halcyra
