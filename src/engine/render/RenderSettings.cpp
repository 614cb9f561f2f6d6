/*
 * Keeps the one set of render settings for fog, ambient light, reflections, skybox and lightmaps,
 * and describes each for reflection. Current gives shared access to it, and RegisterRender
 * registers the type.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/DescribeSetting.h"

namespace Vell {

// Callers should hold the result by reference, since changes to a copy stay in the copy.
RenderSettings& RenderSettings::Current() { return Singleton<RenderSettings>::Instance(); }

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
  // The fields for all fog modes are described together, whichever mode is set.
  DescribeSetting<&RenderSettings::fog>(type, "fog");
  DescribeSetting<&RenderSettings::fogMode>(type, "fogMode");
  DescribeSetting<&RenderSettings::fogColor>(type, "fogColor");
  DescribeSetting<&RenderSettings::fogDensity>(type, "fogDensity");
  DescribeSetting<&RenderSettings::fogStart>(type, "fogStart");
  DescribeSetting<&RenderSettings::fogEnd>(type, "fogEnd");
  // The same goes for ambient light: the mode and the separate colours are independent settings
  // here, and changing one leaves the others as they were.
  DescribeSetting<&RenderSettings::ambientMode>(type, "ambientMode");
  DescribeSetting<&RenderSettings::ambientIntensity>(type, "ambientIntensity");
  DescribeSetting<&RenderSettings::ambientLight>(type, "ambientLight");
  DescribeSetting<&RenderSettings::ambientSkyColor>(type, "ambientSkyColor");
  DescribeSetting<&RenderSettings::ambientEquatorColor>(type, "ambientEquatorColor");
  DescribeSetting<&RenderSettings::ambientGroundColor>(type, "ambientGroundColor");
  DescribeSetting<&RenderSettings::reflectionMode>(type, "reflectionMode");
  DescribeSetting<&RenderSettings::customReflection>(type, "customReflection");
  DescribeSetting<&RenderSettings::reflectionIntensity>(type, "reflectionIntensity");
  DescribeSetting<&RenderSettings::skybox>(type, "skybox");
  DescribeSetting<&RenderSettings::lightmaps>(type, "lightmaps");
}

}  // namespace Vell
