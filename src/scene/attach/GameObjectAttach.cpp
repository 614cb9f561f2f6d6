/*
 * Turns the state of an attachment point into reports to `EventDispatcher`. Disabling and
 * destruction are reported at once, while enabling goes through `Scheduler` and is checked again
 * when the delay ends. `isDisableEffect`, set from outside, and `m_disable`, set by the
 * component's own callbacks, can each hold the enable report back. The quality level travels
 * separately: it is stored here and applied when the loaded effect reaches `OnLoadComplete`.
 */
#include "scene/attach/GameObjectAttach.h"

#include "core/events/EventDispatcher.h"
#include "core/scheduler/Scheduler.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/quality/QualityControlActive.h"

namespace Halcyra {

using namespace Vell;

void GameObjectAttach::SetAsset(const AssetID& value) {
  if (!(asset == value)) asset = value;
}

void GameObjectAttach::SetIsDisableEffect(bool disable) {
  isDisableEffect = disable;
  // The flag is stored even without a dispatcher; only the report is skipped.
  if (!EventDispatcher::Instance()) return;
  if (disable) {
    ReportDisabled();
  } else {
    ReportEnabledLater();
  }
}

void GameObjectAttach::SetIsSceneOptimize(bool disable, int level) {
  // Stored before the switch, so the level is in place by the time a report leads to
  // `OnLoadComplete`.
  effectOverrideQualityLevel = level;
  SetIsDisableEffect(disable);
}

void GameObjectAttach::OnLoadComplete(const Ref<GameObject>& effect) const {
  // An empty effect and one without the component end the same way, with nothing changed.
  QualityControlActive* control = effect ? effect->GetComponent<QualityControlActive>() : nullptr;
  if (!control) return;
  if (effectOverrideQualityLevel == -1) {
    // Clears a level that may have been pinned on this instance earlier, rather than leaving it.
    control->ResetOverrideLevel();
  } else {
    control->SetOverrideLevel(effectOverrideQualityLevel);
  }
}

void GameObjectAttach::OnEnable() {
  ReportEnabledLater();
  m_disable = false;
}

void GameObjectAttach::OnDisable() {
  ReportDisabled();
  m_disable = true;
}

void GameObjectAttach::OnDestroy() {
  if (EventDispatcher* events = EventDispatcher::Instance()) events->OnGameObjAttachDestroyed(*this);
}

void GameObjectAttach::ReportEnabledLater() {
  if (isDisableEffect) return;
  const Ref<GameObjectAttach> self = this;
  Scheduler::Delay(
      [self] {
        EventDispatcher* events = EventDispatcher::Instance();
        // The state may have changed during the delay, so it is all read again. Enabled at 0 s
        // with a delay of 2 and disabled at 1 s, the closure finds `m_disable` set at 2 s and
        // reports nothing.
        if (!self || !self->Enabled() || self->isDisableEffect || self->m_disable || !events) return;
        if (self->GetGameObject().ActiveInHierarchy()) events->OnGameObjAttachEnable(*self);
      },
      delayTime);
}

void GameObjectAttach::ReportDisabled() {
  if (EventDispatcher* events = EventDispatcher::Instance()) events->OnGameObjAttachDisable(*this);
}

void GameObjectAttach::Describe(TypeBuilder<GameObjectAttach>& type) {
  type.PublicField("delayTime", &GameObjectAttach::delayTime)
      .Field("isDisableEffect", &GameObjectAttach::isDisableEffect)
      .Field("effectOverrideQualityLevel", &GameObjectAttach::effectOverrideQualityLevel)
      .Field("asset", &GameObjectAttach::asset)
      .PublicField("IsSyncLayer", &GameObjectAttach::IsSyncLayer)
      .Property("Asset", &GameObjectAttach::Asset, &GameObjectAttach::SetAsset)
      .Property("BundleName", &GameObjectAttach::BundleName, &GameObjectAttach::SetBundleName)
      .Property("AssetName", &GameObjectAttach::AssetName, &GameObjectAttach::SetAssetName)
      .Method("SetIsDisableEffect", &GameObjectAttach::SetIsDisableEffect)
      .Method("SetIsSceneOptimize", &GameObjectAttach::SetIsSceneOptimize)
      .Method("IsSceneOptimize", &GameObjectAttach::IsSceneOptimize)
      .Method("OnLoadComplete", &GameObjectAttach::OnLoadComplete);
}

}  // namespace Halcyra
