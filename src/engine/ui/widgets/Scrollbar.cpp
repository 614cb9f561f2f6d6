/*
 * Turns pointer positions along the track into a value from 0 to 1 and lays out the handle for it.
 * The handle's start travels from 0 to 1 - size, so pressing, dragging and drawing share that
 * scale.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void Scrollbar::SetSize(float value) {
  if (Assign(size, value > 0 ? Math::Clamp01(value) : 0)) UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  Track::OnPointerDown(event);
  const std::optional<float> grabbed = IsOnHandle(event) ? PointerFraction(*HandleRect(), event) : std::nullopt;
  // With size 0.2 and value 0.5 the handle starts at 0.4. Grabbed at 0.45, the offset is 0.05, and
  // a drag to 0.65 gives 0.6 / 0.8 = 0.75.
  grabOffset = grabbed ? *grabbed - GetValue() * (1 - size) : size / 2;
  if (!grabbed) OnDrag(event);
}

void Scrollbar::OnDrag(PointerEventData& event) {
  // A full-length handle has no room to move, and 1 - size would make the division below one by
  // zero.
  if (!Accepts(event) || !HandleRect() || size >= 1) return;
  if (const std::optional<float> fraction = PointerFraction(*HandleRect(), event))
    SetValue((*fraction - grabOffset) / (1 - size));
}

float Scrollbar::Limit(float wanted) const { return Math::Clamp01(wanted); }

void Scrollbar::UpdateVisuals() {
  const float start = GetValue() * (1 - size);
  if (HandleRect()) Span(*HandleRect(), start, start + size);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Field("size", &Scrollbar::size).Property("Size", &Scrollbar::Size, &Scrollbar::SetSize);
}

}  // namespace Vell::UI
