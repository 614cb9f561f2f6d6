/*
 * A level is itself a full set of engine settings, which `Active` copies over those in force
 * before laying any shadow override on top.
 */
#include "scene/quality/QualityLevel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

QualityLevel::QualityLevel() {
  pixelLightCount = 1;
  lodBias = 2;
}

void QualityLevel::Active() const {
  QualitySettings& settings = Current();
  // Replaces every setting, so a former shadow override does not linger, nor does a value changed
  // elsewhere since. The override has to follow this copy.
  settings = static_cast<const QualitySettings&>(*this);
  if (overrideShadowQuality != -1) settings.shadows = static_cast<ShadowQuality>(overrideShadowQuality);
}

bool IsEnabledAtLevel(const std::vector<bool>& enabledLevels, int level) {
  // The range is tested first because indexing the vector checks nothing.
  return level >= 0 && level < std::ssize(enabledLevels) && enabledLevels[level];
}

void QualityLevel::Describe(TypeBuilder<QualityLevel>& type) {
  type.Field("name", &QualityLevel::name)
      .Field("blendWeights", &QualityLevel::skinWeights)
      .Field("maximumLODLevel", &QualityLevel::maximumLodLevel)
      .Field("shaderMaximumLOD", &QualityLevel::shaderMaximumLod)
      .Field("overrideShadowQuality", &QualityLevel::overrideShadowQuality)
      .Property("Name", &QualityLevel::Name)
      .Property("OverrideShadows", &QualityLevel::overrideShadowQuality)
      .Method("Active", &QualityLevel::Active);
}

}  // namespace Halcyra
