/*
 * Polls input each frame for a fresh press, checks that the pointer behind it is over the UI, and
 * hands the effect objects, canvas and node to the event dispatcher.
 */
#include "ui/game/hud/UIMouseClick.h"

#include "core/events/EventDispatcher.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"

namespace Halcyra {

using namespace Vell;

void UIMouseClick::OnStart() {
  rect = GetComponent<UI::RectTransform>();
  canvas = GetComponent<UI::Canvas>();
}

void UIMouseClick::OnUpdate() {
  const auto touches = Input::Touches();
  // Looks at the first touch alone, so further fingers landing while it is held trigger nothing by
  // touch.
  const bool touchBegan = !touches.empty() && touches.front().phase == TouchPhase::Began;
  if (!Input::WasMousePressed() && !touchBegan) return;
  // A mouse press on a device without touches asks about the mouse pointer.
  const int pointer = touches.empty() ? UI::PointerEventData::MouseId : touches.front().fingerId;
  // The test needs the id of the pointer that pressed; presses outside the UI end here.
  if (!UI::EventSystem::IsPointerOverUI(pointer)) return;
  // Without a dispatcher the press passes with no effect.
  if (const EventDispatcher* dispatcher = EventDispatcher::Instance()) {
    dispatcher->OnUIMouseClickEffect(effectInstance, effects, canvas, GetTransform());
  }
}

void UIMouseClick::Describe(TypeBuilder<UIMouseClick>& type) {
  type.Field("effects", &UIMouseClick::effects)
      .Field("effectInstance", &UIMouseClick::effectInstance)
      .Field("index", &UIMouseClick::index)
      .Field("normal_scale", &UIMouseClick::normal_scale);
}

}  // namespace Halcyra
