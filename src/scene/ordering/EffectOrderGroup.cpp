/*
 * Adds a sorting-order offset, chosen by object name, to the renderers of effects and of
 * GPU-instanced objects. Both groups ask NameOrderOffsets for the name's value, add it to the
 * renderers and then call Advance if the name was new. Their counters lie in one shared
 * OrderGroups but run and reset separately.
 */
#include "scene/ordering/EffectOrderGroup.h"

#include <string>
#include <unordered_set>

#include "core/names/ObjectNameMgr.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ordering/NameOrderOffsets.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct OrderGroups : Singleton<OrderGroups> {
  NameOrderOffsets effects{10};
  NameOrderOffsets instancing{3};
  std::unordered_set<std::string> invalidDic;  ///< The names of effect objects that had no renderer.
};

/// Every refresh adds again, so a renderer that is refreshed often (an actor at each quality change) stops at the
/// ends of the range rather than wrapping round.
void AddOrder(Renderer& renderer, int offset) {
  renderer.SetSortingOrder(Math::AddSaturated(renderer.SortingOrder(), offset));
}

}  // namespace

void EffectOrderGroup::RefreshRenderOrder(GameObject* effectObj) {
  if (!effectObj) return;
  OrderGroups& groups = OrderGroups::Instance();
  const std::string name = ObjectNameMgr::Instance().GetObjectName(*effectObj);
  // Tested before the hierarchy is searched, so a name already found without renderers costs no
  // further search and takes no offset.
  if (groups.invalidDic.contains(name)) return;
  const NameOrderOffsets::Offset offset = groups.effects.OffsetOf(name);
  const std::vector<Renderer*> renderers = effectObj->GetComponentsInChildren<Renderer>(true);
  // OffsetOf has already stored the name, but without Advance its number stays free: if this name
  // was given 10, the next new name gets 10 too.
  if (renderers.empty()) {
    groups.invalidDic.insert(name);
    return;
  }
  for (Renderer* renderer : renderers) AddOrder(*renderer, offset.value);
  if (offset.isNew) groups.effects.Advance();
}

void EffectOrderGroup::OnGameStop() { OrderGroups::Instance().effects.Reset(); }

void GPUInstancingOrderGroup::RefreshRenderOrder(GameObject* gameObject,
                                                 const std::optional<std::vector<Ref<MeshRenderer>>>& renderer) {
  if (!gameObject || !renderer) return;
  NameOrderOffsets& offsets = OrderGroups::Instance().instancing;
  const NameOrderOffsets::Offset offset = offsets.OffsetOf(ObjectNameMgr::Instance().GetObjectName(*gameObject));
  for (const Ref<MeshRenderer>& each : *renderer) {
    if (each) AddOrder(*each, offset.value);
  }
  // Advance does not depend on what the loop found, so a new name uses up its step of 3 even if
  // every entry was null.
  if (offset.isNew) offsets.Advance();
}

void GPUInstancingOrderGroup::OnGameStop() { OrderGroups::Instance().instancing.Reset(); }

void EffectOrderGroup::Describe(TypeBuilder<EffectOrderGroup>& type) {
  type.Static("RefreshRenderOrder", &RefreshRenderOrder).Static("OnGameStop", &OnGameStop);
}

void GPUInstancingOrderGroup::Describe(TypeBuilder<GPUInstancingOrderGroup>& type) {
  type.Static("RefreshRenderOrder", &RefreshRenderOrder).Static("OnGameStop", &OnGameStop);
}

}  // namespace Halcyra
