/*
 * Swaps four fog settings of the current scene for its own on enable and writes the saved ones
 * back on disable. The settings are copied once, so a change to color, mode, start or end while
 * enabled reaches the scene at the next enable.
 */
#include "scene/cutscenes/CGCameraFog.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void CGCameraFog::OnEnable() {
  RenderSettings& scene = RenderSettings::Current();
  // Saved before the writes below, which would otherwise overwrite the values to put back.
  oldColor = scene.fogColor;
  oldFogMode = scene.fogMode;
  oldStart = scene.fogStart;
  oldEnd = scene.fogEnd;
  scene.fogColor = color;
  scene.fogMode = mode;
  scene.fogStart = start;
  scene.fogEnd = end;
}

void CGCameraFog::OnDisable() {
  RenderSettings& scene = RenderSettings::Current();
  scene.fogColor = oldColor;
  scene.fogMode = oldFogMode;
  scene.fogStart = oldStart;
  scene.fogEnd = oldEnd;
}

void CGCameraFog::Describe(TypeBuilder<CGCameraFog>& type) {
  type.Field("color", &CGCameraFog::color)
      .Field("mode", &CGCameraFog::mode)
      .Field("start", &CGCameraFog::start)
      .Field("end", &CGCameraFog::end)
      .Field("oldColor", &CGCameraFog::oldColor)
      .Field("oldFogMode", &CGCameraFog::oldFogMode)
      .Field("oldStart", &CGCameraFog::oldStart)
      .Field("oldEnd", &CGCameraFog::oldEnd);
}

}  // namespace Halcyra
