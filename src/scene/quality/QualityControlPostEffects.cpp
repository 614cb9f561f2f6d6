/*
 * Sets the switches of four post effects from their lists, once at creation and again after each
 * change of the global quality level, for as long as the component exists.
 */
#include "scene/quality/QualityControlPostEffects.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/effects/PostEffects.h"
#include "scene/quality/QualityConfig.h"

namespace Halcyra {

using namespace Vell;

void QualityControlPostEffects::OnCreate() {
  // Looked up only here, so a `PostEffects` added to the object later is not controlled.
  postEffects = GetComponent<PostEffects>();
  listenNode = QualityConfig::QualityChanged().Add([this] { ApplyCurrentLevel(); });
  ApplyCurrentLevel();
}

void QualityControlPostEffects::ApplyCurrentLevel() const {
  if (!postEffects) return;
  PostEffects& effects = *postEffects;
  const int level = QualityConfig::QualityLevel();
  // Each list is read on its own and may have its own length: bloom with entries for levels 0 and
  // 1 only is off from level 2 on.
  effects.SetEnableBloom(IsEnabledAtLevel(bloomEnabledLevels, level));
  effects.SetEnableColorCurve(IsEnabledAtLevel(colorCurveEnabledLevels, level));
  effects.SetEnableSaturation(IsEnabledAtLevel(saturationEnabledLevels, level));
  effects.SetEnableVignette(IsEnabledAtLevel(vignetteEnabledLevels, level));
}

void QualityControlPostEffects::Describe(TypeBuilder<QualityControlPostEffects>& type) {
  type.Field("bloomEnabledLevels", &QualityControlPostEffects::bloomEnabledLevels)
      .Field("colorCurveEnabledLevels", &QualityControlPostEffects::colorCurveEnabledLevels)
      .Field("saturationEnabledLevels", &QualityControlPostEffects::saturationEnabledLevels)
      .Field("vignetteEnabledLevels", &QualityControlPostEffects::vignetteEnabledLevels);
}

}  // namespace Halcyra
