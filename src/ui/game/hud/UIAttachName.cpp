/*
 * One routine, run on enabling and again in each late update, sets the node's local position from
 * the target's world position and then its local scale.
 */
#include "ui/game/hud/UIAttachName.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIAttachName::Follow() {
  Transform& transform = GetTransform();
  if (target) {
    if (!target->GetGameObject().ActiveInHierarchy()) {
      // Returning here keeps the scale copy at the end from undoing the zero.
      transform.SetLocalScale(Vector3::Zero);
      return;
    }
    const Vector3 world = target->Position();
    transform.SetLocalPosition(transform.Parent() ? transform.Parent()->InverseTransformPoint(world) : world);
  }
  if (parent) transform.SetLocalScale(parent->LocalScale());
}

void UIAttachName::Describe(TypeBuilder<UIAttachName>& type) {
  type.PublicField("target", &UIAttachName::target).PublicField("parent", &UIAttachName::parent);
}

}  // namespace Halcyra
