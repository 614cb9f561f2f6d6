/*
 * Applies one level to all its controls: the override if one is set, otherwise the global level.
 * It listens to the global level from creation to destruction, but an override, held as a value of
 * 0 or above, makes it ignore those changes.
 */
#include "scene/quality/QualityControlActive.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/quality/QualityConfig.h"

namespace Halcyra {

using namespace Vell;

void QualityControlActive::SetOverrideLevel(int level) {
  const int former = std::exchange(overrideLevel, level);
  const bool replacesAnother = former >= 0 && former != level;
  // Skipped only if the global level is already showing. With global level 1, going from override
  // 0 to 1 must still apply, as the controls show 0.
  if (level != QualityConfig::QualityLevel() || replacesAnother) Apply(level);
}

void QualityControlActive::ResetOverrideLevel() {
  // With global level 1, ending override 1 changes nothing, while ending override 0 applies level
  // 1.
  if (std::exchange(overrideLevel, -1) != QualityConfig::QualityLevel()) Apply(QualityConfig::QualityLevel());
}

void QualityControlActive::OnCreate() {
  listenNode = QualityConfig::QualityChanged().Add([this] { FollowGlobalLevel(); });
  // An override that was set while the object was still inactive may not have been applied.
  Apply(overrideLevel < 0 ? QualityConfig::QualityLevel() : overrideLevel);
}

void QualityControlActive::FollowGlobalLevel() {
  if (overrideLevel < 0) Apply(QualityConfig::QualityLevel());
}

void QualityControlActive::Apply(int level) {
  for (const ControlItem& item : controls) {
    const bool on = IsEnabledAtLevel(item.enabledLevels, level);
    // An empty target, or one of another kind, matches neither branch and is left alone.
    if (const Ref<Behaviour> behaviour = item.target.As<Behaviour>()) {
      behaviour->SetEnabled(on);
    } else if (const Ref<GameObject> object = item.target.As<GameObject>()) {
      object->SetActive(on);
    }
  }
}

void QualityControlActive::ControlItem::Describe(TypeBuilder<ControlItem>& type) {
  type.Unnamed().Field("Target", &ControlItem::target).Field("EnabledLevels", &ControlItem::enabledLevels);
}

void QualityControlActive::Describe(TypeBuilder<QualityControlActive>& type) {
  type.Field("controls", &QualityControlActive::controls)
      .PublicField("isBestFlagByArt", &QualityControlActive::isBestFlagByArt)
      .Method("SetOverrideLevel", &QualityControlActive::SetOverrideLevel)
      .Method("ResetOverrideLevel", &QualityControlActive::ResetOverrideLevel);
}

}  // namespace Halcyra
