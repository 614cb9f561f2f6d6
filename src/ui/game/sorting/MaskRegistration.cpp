/*
 * Keeps a component registered with one clipping mask at a time: it looks up the nearest running
 * mask, compares it with the remembered one and, only on a difference, leaves the old before
 * joining the new.
 */
#include "ui/game/sorting/MaskRegistration.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/masks/RectMask.h"

namespace Halcyra {

using namespace Vell;
using UI::RectMask;

namespace {

RectMask* NearestMask(const Transform& start) {
  for (const Transform* node = &start; node; node = node->Parent()) {
    // An inactive or disabled mask does not end the search; the walk goes on to its parents.
    if (auto* mask = node->GetGameObject().GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) return mask;
  }
  return nullptr;
}

}  // namespace

void MaskRegistration::Follow(Component& clippable) {
  RectMask* nearest = NearestMask(clippable.GetTransform());
  if (lastMask.Get() == nearest) return;
  Leave(clippable);
  if (!nearest) return;
  nearest->AddClippable(clippable);
  lastMask = *nearest;
}

RectMask* MaskRegistration::Mask() const { return lastMask.Get(); }

void MaskRegistration::Leave(Component& clippable) {
  if (RectMask* mask = lastMask.Get()) mask->RemoveClippable(clippable);
  // Cleared even when the mask no longer exists, so the next Follow starts without one.
  lastMask = {};
}

}  // namespace Halcyra
