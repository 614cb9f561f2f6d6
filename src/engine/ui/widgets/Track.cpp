/*
 * Turns pointer positions and arrow keys into a value along one axis, and fractions back into
 * anchors. Changes from `SetValue` and `OnMove` go through `Store`, which limits, compares,
 * redraws and then raises the event. Derived classes supply the limit, the key step and the
 * drawing.
 */
#include "engine/ui/widgets/Track.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"

namespace Vell::UI {

void Track::SetDirection(Direction newDirection) {
  if (Assign(direction, newDirection)) UpdateVisuals();
}

void Track::SetHandleRect(const Ref<RectTransform>& rect) {
  if (Assign(handleRect, rect)) UpdateVisuals();
}

void Track::OnMove(AxisEventData& event) {
  // The sign flips for reversed tracks so that the handle goes where the arrow points: from right
  // to left, a move of -1 raises the value by one `KeyStep`.
  if (IsUsable()) SetValue(value + Along(event.moveVector, TrackAxis()) * (IsReversed() ? -KeyStep() : KeyStep()));
}

void Track::OnEnable() {
  Selectable::OnEnable();
  // Written directly rather than through `Store`, so bringing the value within its limits here
  // raises no event.
  value = Limit(value);
  UpdateVisuals();
}

std::optional<float> Track::PointerFraction(const RectTransform& part, const PointerEventData& event) const {
  const RectTransform* area = part.ParentRect();
  const std::optional<Vector2> point =
      area ? ScreenPoints::ToLocal(*area, event.position, event.PressCamera()) : std::nullopt;
  // An area without extent along the track has no fractions, and would lead to a division by zero
  // below.
  if (!point || Along(area->Size(), TrackAxis()) <= 0) return std::nullopt;
  // In an area 200 wide, a pointer 50 from the left gives 0.25, or 0.75 when reversed. The result
  // is not clamped.
  const float fraction = Along(*point - area->LocalRect().Min(), TrackAxis()) / Along(area->Size(), TrackAxis());
  return IsReversed() ? 1 - fraction : fraction;
}

void Track::Span(RectTransform& part, float from, float to) const {
  // Reversing mirrors the span and swaps its ends, so 0.2 to 0.5 becomes 0.5 to 0.8 and the lower
  // anchor stays the lower one.
  part.SetAnchors(WithAlong(Vector2::Zero, TrackAxis(), IsReversed() ? 1 - to : from),
                  WithAlong(Vector2::One, TrackAxis(), IsReversed() ? 1 - from : to));
}

bool Track::IsOnHandle(const PointerEventData& event) const {
  return handleRect && ScreenPoints::Contains(*handleRect, event.position, event.PressCamera());
}

void Track::Store(float newValue, bool notify) {
  // The comparison uses the limited value, so pushing on past an end changes nothing and raises
  // nothing.
  if (std::isnan(newValue) || !Assign(value, Limit(newValue))) return;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value);
}

void Track::Describe(TypeBuilder<Track>& type) {
  RegisterEnum<Direction>({{"LeftToRight", Direction::LeftToRight},
                           {"RightToLeft", Direction::RightToLeft},
                           {"BottomToTop", Direction::BottomToTop},
                           {"TopToBottom", Direction::TopToBottom}});
  type.Field("value", &Track::value)
      .Field("direction", &Track::direction)
      .Field("handleRect", &Track::handleRect)
      .Field("onValueChanged", &Track::onValueChanged)
      .Property("Value", &Track::GetValue, &Track::SetValue)
      .Property("Direction", &Track::GetDirection, &Track::SetDirection)
      .Property("HandleRect", &Track::HandleRect, &Track::SetHandleRect)
      .Property("OnValueChanged", &Track::OnValueChanged)
      .Method("SetValueWithoutNotify", &Track::SetValueWithoutNotify);
}

}  // namespace Vell::UI
