/*
 * Collects the renderers on and below an object once, at its creation, and writes one sorting
 * order to them then and at each later change. An order set before that is only stored, since the
 * list is still empty, and OnCreate applies it.
 */
#include "scene/renderers/SortingOrderOverrider.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

using namespace Vell;

void SortingOrderOverrider::SetSortingOrder(int value) {
  sortingOrder = value;
  for (const Ref<Renderer>& renderer : renderers) {
    // A renderer may be gone by now, as the list is never refreshed after creation.
    if (renderer) renderer->SetSortingOrder(value);
  }
}

void SortingOrderOverrider::OnCreate() {
  for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) renderers.emplace_back(renderer);
  SetSortingOrder(sortingOrder);
}

void SortingOrderOverrider::Describe(TypeBuilder<SortingOrderOverrider>& type) {
  type.Field("sortingOrder", &SortingOrderOverrider::sortingOrder)
      .Property("SortingOrder", &SortingOrderOverrider::SortingOrder, &SortingOrderOverrider::SetSortingOrder);
}

}  // namespace Halcyra
