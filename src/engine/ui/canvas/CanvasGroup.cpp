/*
 * Combines the fading and locking of nested groups on demand by walking up the hierarchy, and
 * broadcasts each change downward so that those affected can ask again.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

// Alphas multiply and flags must all be true: a group at 0.5 inside another at 0.5 gives 0.25.
// Without any group the effect stays at its defaults.
CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& transform) {
  Effect effect;
  for (const Transform* node = &transform; node; node = node->Parent()) {
    const auto* group = node->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled() || group->IsDying()) continue;
    effect.alpha *= group->alpha;
    effect.interactable &= group->interactable;
    effect.blocksRaycasts &= group->blocksRaycasts;
    // Tested after the group's own values are applied, so it cuts off only those above it. A
    // disabled or dying group never gets here and cuts off nothing.
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

void CanvasGroup::SetAlpha(float value) {
  // NaN fails the comparison and becomes 0. Setting the value already held announces nothing.
  if (Assign(alpha, value > 0 ? Math::Clamp01(value) : 0)) AnnounceChange();
}

void CanvasGroup::SetInteractable(bool value) {
  if (Assign(interactable, value)) AnnounceChange();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (Assign(blocksRaycasts, value)) AnnounceChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (Assign(ignoreParentGroups, value)) AnnounceChange();
}

void CanvasGroup::AnnounceChange() const { Broadcast(GetTransform(), &RectBehaviour::OnCanvasGroupChanged); }

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
      .Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Property("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
      .Property("BlocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Property("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

}  // namespace Vell::UI
