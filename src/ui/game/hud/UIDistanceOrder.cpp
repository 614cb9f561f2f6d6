#include "ui/game/hud/UIDistanceOrder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "ui/framework/images/UIFollowTarget.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The squared distance from the follower's camera to its target; none for a child that follows nothing.
std::optional<float> DistanceOf(const Transform& child) {
  const auto* follow = child.GetGameObject().GetComponent<UIFollowTarget>();
  if (!follow || !follow->Enabled() || !follow->Target()) return std::nullopt;
  const Camera* camera = follow->Camera() ? follow->Camera().Get() : Camera::Main();
  if (!camera) return std::nullopt;
  return (follow->Target()->Position() - camera->GetTransform().Position()).SqrMagnitude();
}

}  // namespace

void UIDistanceOrder::Sort() {
  struct Entry {
    Transform* child;
    std::optional<float> distance;
  };
  std::vector<Entry> order;
  for (Transform* child : GetTransform().Children()) order.push_back({child, DistanceOf(*child)});
  std::ranges::stable_sort(order, [](const Entry& a, const Entry& b) {
    if (!a.distance || !b.distance) return !a.distance && b.distance;
    return *a.distance > *b.distance;
  });
  // Only what is out of place moves, so a still scene rebuilds no batches.
  for (int index = 0; index < std::ssize(order); ++index) {
    if (&GetTransform().GetChild(index) != order[index].child) order[index].child->SetSiblingIndex(index);
  }
}

void UIDistanceOrder::Describe(TypeBuilder<UIDistanceOrder>& type) { type.Method("Sort", &UIDistanceOrder::Sort); }

}  // namespace Halcyra
