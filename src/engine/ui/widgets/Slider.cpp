/*
 * Maps a pointer's place on the track to a number between two limits, and draws that number as a
 * share of the track with a handle, a fill or both. Changes to the limits or to rounding go
 * through ApplyRange, which redraws and then sets the value again.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"

namespace Vell::UI {

void Slider::SetMinValue(float value) {
  if (Assign(minValue, value)) ApplyRange();
}

void Slider::SetMaxValue(float value) {
  if (Assign(maxValue, value)) ApplyRange();
}

void Slider::SetWholeNumbers(bool value) {
  if (Assign(wholeNumbers, value)) ApplyRange();
}

float Slider::NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, GetValue()); }

void Slider::SetFillRect(const Ref<RectTransform>& rect) {
  if (Assign(fillRect, rect)) UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  Track::OnPointerDown(event);
  const std::optional<float> grabbed = IsOnHandle(event) ? PointerFraction(*HandleRect(), event) : std::nullopt;
  // Keeps a grabbed handle from jumping to the pointer. In a range of 0 to 10 with value 4, a grab
  // at 0.43 gives 0.03, and a drag to 0.73 then sets 7. A press elsewhere uses 0, so the value
  // goes straight to the pointer.
  grabOffset = grabbed ? *grabbed - NormalizedValue() : 0;
  if (!grabbed) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  // Without a handle, the fill serves to measure the pointer's place.
  const Ref<RectTransform>& part = HandleRect() ? HandleRect() : fillRect;
  if (!Accepts(event) || !part) return;
  if (const std::optional<float> fraction = PointerFraction(*part, event)) SetNormalizedValue(*fraction - grabOffset);
}

float Slider::Limit(float wanted) const {
  const float limited = Math::Clamp(wanted, minValue, maxValue);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return wholeNumbers ? Math::RoundHalfEven(limited) : limited;
}

void Slider::UpdateVisuals() {
  const float share = NormalizedValue();
  if (fillRect) {
    auto* image = fillRect->GetComponent<Image>();
    const bool filled = image && image->GetKind() == Image::Kind::Filled;
    if (filled) image->SetFillAmount(share);
    // A filled image does the cutting off itself, so its rectangle covers the whole track;
    // shortening both would apply the share twice.
    Span(*fillRect, 0, filled ? 1 : share);
  }
  if (HandleRect()) Span(*HandleRect(), share, share);
}

void Slider::ApplyRange() {
  // The share can change while the value does not: at value 5, raising the maximum from 10 to 20
  // moves the handle from 0.5 to 0.25. Hence the redraw does not rely on SetValue finding a
  // change.
  UpdateVisuals();
  SetValue(GetValue());
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Property("MinValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Property("FillRect", &Slider::FillRect, &Slider::SetFillRect)
      .Property("NormalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
}

}  // namespace Vell::UI
