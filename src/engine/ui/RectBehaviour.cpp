/*
 * Calls a given method on the created behaviours of an active subtree, each object before its
 * children.
 */
#include "engine/ui/RectBehaviour.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void RectBehaviour::Broadcast(const Transform& root, void (RectBehaviour::*callback)()) {
  // Checked again for each child, so an inactive branch is skipped whole.
  if (!root.GetGameObject().ActiveInHierarchy()) return;
  root.GetGameObject().ForEachComponent<RectBehaviour>([&](RectBehaviour& behaviour) {
    if (behaviour.IsCreated()) (behaviour.*callback)();
  });
  for (int index = 0; index < root.ChildCount(); ++index) Broadcast(root.GetChild(index), callback);
}

void RectBehaviour::Describe(TypeBuilder<RectBehaviour>& type) {
  type.Requires<RectTransform>().Property("RectTransform", &RectBehaviour::GetRectTransform);
}

}  // namespace Vell::UI
