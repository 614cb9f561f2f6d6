/*
 * Keeps the one set of quality settings, hands some of them to the graphics device and window, and
 * describes them for reflection. Writing to a setting changes only the stored value; ApplyToDevice
 * must run before textures, screen samples or vertical sync follow it. Others are read straight
 * from Current, as LodGroup does with its bias and level limit.
 */
#include "engine/render/QualitySettings.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/render/DescribeSetting.h"
#include "engine/window/Window.h"

namespace Vell {

// Returns a reference to the shared instance; a change made to a copy would not take effect.
QualitySettings& QualitySettings::Current() { return Singleton<QualitySettings>::Instance(); }

void QualitySettings::ApplyToDevice() const {
  // A negative limit counts as 0, so no mip levels are skipped.
  Texture::SetSkippedMipLevels(std::max(masterTextureLimit, 0));
  // The two limits are the lowest and the highest anisotropy: Off gives 1 and 1, PerTexture 1 and
  // 16, and Forced 8 and 16. Forced therefore also raises textures that ask for less than 8.
  Texture::SetAnisotropyLimits(anisotropicFiltering == AnisotropicFiltering::Forced ? 8 : 1,
                               anisotropicFiltering == AnisotropicFiltering::Off ? 1 : 16);
  Graphics::SetScreenSamples(antiAliasing);
  // Sync is just on or off here, so a count of 2 does the same as 1.
  Window::SetVerticalSync(vSyncCount > 0);
}

// The name is written out beside each member pointer, so renaming a member does not rename what
// reflection sees. A new setting needs its own line.
void QualitySettings::Describe(TypeBuilder<QualitySettings>& type) {
  DescribeSetting<&QualitySettings::pixelLightCount>(type, "pixelLightCount");
  DescribeSetting<&QualitySettings::masterTextureLimit>(type, "masterTextureLimit");
  DescribeSetting<&QualitySettings::anisotropicFiltering>(type, "anisotropicFiltering");
  DescribeSetting<&QualitySettings::antiAliasing>(type, "antiAliasing");
  DescribeSetting<&QualitySettings::softParticles>(type, "softParticles");
  DescribeSetting<&QualitySettings::billboardsFaceCameraPosition>(type, "billboardsFaceCameraPosition");
  DescribeSetting<&QualitySettings::vSyncCount>(type, "vSyncCount");
  DescribeSetting<&QualitySettings::lodBias>(type, "lodBias");
  DescribeSetting<&QualitySettings::maximumLodLevel>(type, "maximumLodLevel");
  DescribeSetting<&QualitySettings::softVegetation>(type, "softVegetation");
  DescribeSetting<&QualitySettings::realtimeReflectionProbes>(type, "realtimeReflectionProbes");
  DescribeSetting<&QualitySettings::shadows>(type, "shadows");
  DescribeSetting<&QualitySettings::shadowResolution>(type, "shadowResolution");
  DescribeSetting<&QualitySettings::shadowProjection>(type, "shadowProjection");
  DescribeSetting<&QualitySettings::shadowDistance>(type, "shadowDistance");
  DescribeSetting<&QualitySettings::shadowNearPlaneOffset>(type, "shadowNearPlaneOffset");
  DescribeSetting<&QualitySettings::shadowCascades>(type, "shadowCascades");
  DescribeSetting<&QualitySettings::shadowCascade2Split>(type, "shadowCascade2Split");
  DescribeSetting<&QualitySettings::shadowCascade4Split>(type, "shadowCascade4Split");
  DescribeSetting<&QualitySettings::skinWeights>(type, "skinWeights");
  DescribeSetting<&QualitySettings::particleRaycastBudget>(type, "particleRaycastBudget");
  DescribeSetting<&QualitySettings::maxQueuedFrames>(type, "maxQueuedFrames");
  DescribeSetting<&QualitySettings::asyncUploadTimeSlice>(type, "asyncUploadTimeSlice");
  DescribeSetting<&QualitySettings::asyncUploadBufferSize>(type, "asyncUploadBufferSize");
  DescribeSetting<&QualitySettings::shaderMaximumLod>(type, "shaderMaximumLod");
}

}  // namespace Vell
