/*
 * Tweens the node to one scale on pointer down and to another on pointer up or disabling. Creation
 * first makes sure that the object has something for pointer raycasts to hit.
 */
#include "ui/game/interaction/ButtonClickScale.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/passthrough/UIBlock.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void ButtonClickScale::OnCreate() {
  // Turns off the button's own transition, leaving the press feedback to the scale tween.
  if (auto* button = GetComponent<Button>()) button->SetTransition(Selectable::Transition::None);
  if (auto* graphic = GetComponent<Graphic>()) {
    graphic->SetRaycastTarget(true);
  } else if (GetComponent<PolygonCollider2D>()) {
    // With no graphic to receive raycasts, a blocker is added; the polygon variant is chosen when
    // a polygon collider is present.
    ComponentExtensions::GetOrAddComponent<UIBlockPolygon>(*this);
  } else {
    ComponentExtensions::GetOrAddComponent<UIBlock>(*this);
  }
}

void ButtonClickScale::OnPointerDown(PointerEventData& /*event*/) {
  const auto* selectable = GetComponent<Selectable>();
  if (selectable && selectable->IsInteractable()) ScaleTo(ClickDownScale);
}

void ButtonClickScale::OnPointerUp(PointerEventData& /*event*/) { ScaleTo(ClickUpScale); }

// An object disabled while pressed may get no pointer up, so the release scale is requested here
// too.
void ButtonClickScale::OnDisable() { ScaleTo(ClickUpScale); }

void ButtonClickScale::ScaleTo(float scale) {
  // Ends the previous tween first, so that two never drive the same scale.
  if (scaling) scaling->Kill();
  scaling = TweenScale(GetTransform(), Vector3(scale, scale, scale), ScaleSeconds);
}

void ButtonClickScale::Describe(TypeBuilder<ButtonClickScale>& type) {
  type.PublicField("ClickUpScale", &ButtonClickScale::ClickUpScale)
      .PublicField("ClickDownScale", &ButtonClickScale::ClickDownScale);
}

}  // namespace Halcyra
