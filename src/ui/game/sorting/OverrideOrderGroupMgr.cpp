/*
 * Numbers the sorting orders of UI components in groups, one group for each canvas that sits on a
 * canvas scaler's object. Joining, leaving or a changed canvas order only marks a group dirty; the
 * frame listener's Update then renumbers it. Renumbering walks the canvas's hierarchy and hands
 * each member found the next free order within the group's interval.
 */
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

#include <algorithm>

#include "core/collections/ListPool.h"
#include "core/names/ObjectNameMgr.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "ui/game/effects/UIEffect.h"
#include "ui/game/sorting/IOverrideOrder.h"

namespace Halcyra {

using namespace Vell;
using UI::Canvas;

const String_Int_Comparer& String_Int_Comparer::Default() {
  static const String_Int_Comparer comparer;
  return comparer;
}

size_t String_Int_Comparer::operator()(const String_Int_Key& key) const {
  return std::hash<std::string>()(key.strValue) ^ std::hash<int>()(key.intValue);
}

bool String_Int_Comparer::operator()(const String_Int_Key& a, const String_Int_Key& b) const {
  return a.intValue == b.intValue && a.strValue == b.strValue;
}

Transform* NearestCanvasScalerNode(const Component& component) {
  auto* scaler = component.GetComponentInParent<UI::CanvasScaler>(true);
  return scaler ? &scaler->GetTransform() : nullptr;
}

void OverrideOrderGroupMgr::OnGameStartup() {
  if (updateHandler) return;
  updateHandler = Scheduler::AddFrameListener([] {
    // The manager is looked up on each frame instead of being captured, so the listener does
    // nothing when there is none.
    if (auto* manager = Existing()) manager->Update();
  });
}

// Orders already handed out stay as they are. Resetting the handler lets a later startup subscribe
// again.
void OverrideOrderGroupMgr::OnGameStop() {
  overrideOrderDic.clear();
  uiEffectDic.clear();
  updateHandler.Reset();
}

// Returns the group's canvas, which the caller needs for leaving or marking the group, or null
// when no scaler with a canvas is found. A component that is not an IOverrideOrder throws.
Canvas* OverrideOrderGroupMgr::AddToGroup(Component* overrideOrder) {
  if (!overrideOrder) return nullptr;
  if (!dynamic_cast<IOverrideOrder*>(overrideOrder))
    throw Error("{} takes no sorting order", overrideOrder->ToString());
  const Transform* scalerNode = NearestCanvasScalerNode(*overrideOrder);
  if (!scalerNode) return nullptr;
  auto* canvas = scalerNode->GetComponent<Canvas>();
  if (!canvas) return nullptr;
  auto [entry, isNew] = overrideOrderDic.try_emplace(Ref(*canvas));
  OverrideOrderGroupItem& group = entry->second;
  if (isNew) {
    group.groupCanvas = *canvas;
    // Recorded for a new group only; Update compares against it to notice later changes.
    group.groupOverrideOrder = canvas->SortingOrder();
  }
  group.orderSet.insert(Ref(*overrideOrder));
  group.isDirtry = true;
  return canvas;
}

void OverrideOrderGroupMgr::RemoveFromGroup(Canvas* groupCanvas, Component* overrideOrder) {
  if (!overrideOrder || !groupCanvas || groupCanvas->IsDestroyed()) return;
  const auto found = overrideOrderDic.find(Ref(*groupCanvas));
  if (found == overrideOrderDic.end()) return;
  OverrideOrderGroupItem& group = found->second;
  group.orderSet.erase(Ref(*overrideOrder));
  group.isDirtry = true;
  // The group goes with its last member, and the reference to it is invalid from here on.
  if (group.orderSet.empty()) overrideOrderDic.erase(found);
}

void OverrideOrderGroupMgr::SetGroupCanvasDirty(Canvas* groupCanvas) {
  if (OverrideOrderGroupItem* group = FindGroup(groupCanvas)) group->isDirtry = true;
}

// Values of zero or less are ignored. No group is marked dirty, so a new width applies from each
// group's next renumbering.
void OverrideOrderGroupMgr::SetGroupCanvasOrderInterval(int value) {
  if (value > 0) groupCanvasOrderInterval = value;
}

OverrideOrderGroupItem* OverrideOrderGroupMgr::FindGroup(const Canvas* groupCanvas) {
  if (!groupCanvas || groupCanvas->IsDestroyed()) return nullptr;
  // The const is cast away only to build the lookup key; the canvas is not changed.
  return overrideOrderDic.Find(Ref(const_cast<Canvas&>(*groupCanvas)));
}

// Works in two passes: the first marks groups whose canvas order has changed, for example from 100
// to 200, and the second renumbers the dirty ones.
void OverrideOrderGroupMgr::Update() {
  for (auto& [canvas, group] : overrideOrderDic) {
    if (!canvas) continue;
    if (const int order = canvas->SortingOrder(); order != group.groupOverrideOrder) {
      group.groupOverrideOrder = order;
      group.isDirtry = true;
    }
  }
  // A member's numbering may add or remove groups, so the walk goes over the keys as they are now.
  for (const Ref<Canvas>& key : overrideOrderDic.Keys()) {
    const auto found = overrideOrderDic.find(key);
    if (found == overrideOrderDic.end()) continue;
    OverrideOrderGroupItem& group = found->second;
    if (group.IsInvalid()) {
      // The other groups wait for the next frame.
      overrideOrderDic.erase(found);
      return;
    }
    if (!group.isDirtry) continue;
    // Cleared before the numbering, so that a mark set by a member meanwhile survives and leads to
    // another pass.
    group.isDirtry = false;
    Renumber(group);
  }
}

void OverrideOrderGroupMgr::Renumber(OverrideOrderGroupItem& group) {
  // Shared effect orders hold for one pass over one group.
  uiEffectDic.clear();
  Canvas& canvas = *group.groupCanvas;
  canvas.SetOverrideSorting(true);
  const int first = canvas.SortingOrder();
  const int interval = groupCanvasOrderInterval;
  // With a first order of 1000 and an interval of 100, the last order is 1099. Saturated sums keep
  // a canvas order near the top of the int range from overflowing.
  const int maxOrder = Math::AddSaturated(first, Math::AddSaturated(interval, -1));

  for (const Ref<Component>& member : group.orderSet) {
    if (!member) continue;
    const GameObject* target = dynamic_cast<IOverrideOrder&>(*member).GetTarget();
    // One member is kept for each transform: when two share a target, the one met first is
    // numbered.
    if (target) filterDic.try_emplace(&target->GetTransform(), member.Get());
  }
  PooledList<Component*> members;
  // The walk starts at the children, so a member on the canvas's own object gets no order.
  // Collecting everything first also means that numbering does not iterate the set, which members
  // may change.
  for (const Transform* child : canvas.GetTransform().Children()) CollectMembers(*child, *members);
  // The map holds raw pointers, valid for this walk only.
  filterDic.clear();

  int next = Math::AddSaturated(first, 1);
  for (Component* member : *members) {
    // Numbering an earlier member may have destroyed this one.
    if (member->IsDestroyed()) continue;
    int incOrder = 0;
    auto* effect = dynamic_cast<UIEffect*>(member);
    const Canvas* effectCanvas = effect ? effect->GetComponentInParent<Canvas>(true) : nullptr;
    std::optional<String_Int_Key> key;
    // Effects with the same object name under the same nearest canvas share an order. If the first
    // gets 1001 and uses 2 more, the next free order is 1004; a second such effect gets 1001
    // again, and 1004 stays free.
    if (effectCanvas)
      key =
          String_Int_Key{ObjectNameMgr::Instance().GetObjectName(effect->GetGameObject()), effectCanvas->InstanceId()};
    if (const auto shared = key ? uiEffectDic.find(*key) : uiEffectDic.end(); shared != uiEffectDic.end()) {
      effect->SetOverrideOrder(shared->second, interval, maxOrder, incOrder);
    } else {
      dynamic_cast<IOverrideOrder&>(*member).SetOverrideOrder(next, interval, maxOrder, incOrder);
      if (key) uiEffectDic.emplace(std::move(*key), next);
      next = Math::AddSaturated(next, Math::AddSaturated(incOrder, 1));
    }
    // Once the range is used up, the remaining members are all given the last order.
    next = std::min(next, maxOrder);
  }
}

// Visits a node before its children and siblings in order, so members later in the hierarchy get
// higher orders.
void OverrideOrderGroupMgr::CollectMembers(const Transform& node, std::vector<Component*>& members) {
  ++visitedNodeCount;
  if (const auto found = filterDic.find(&node); found != filterDic.end()) members.push_back(found->second);
  for (const Transform* child : node.Children()) CollectMembers(*child, members);
}

void OverrideOrderGroupMgr::Describe(TypeBuilder<OverrideOrderGroupMgr>& type) {
  type.Alias("Halcyra.Singleton_OverrideOrderGroupMgr")
      // The one manager, made when first asked for.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("OnGameStartup", &OverrideOrderGroupMgr::OnGameStartup)
      .Method("OnGameStop", &OverrideOrderGroupMgr::OnGameStop)
      .Method("AddToGroup", &OverrideOrderGroupMgr::AddToGroup)
      .Method("RemoveFromGroup", &OverrideOrderGroupMgr::RemoveFromGroup)
      .Method("SetGroupCanvasDirty", &OverrideOrderGroupMgr::SetGroupCanvasDirty)
      .Method("SetGroupCanvasOrderInterval", &OverrideOrderGroupMgr::SetGroupCanvasOrderInterval)
      .Property("GroupCanvasOrderInterval", &OverrideOrderGroupMgr::GroupCanvasOrderInterval)
      .Method("Update", &OverrideOrderGroupMgr::Update);
}

}  // namespace Halcyra
