#pragma once

#include "engine/ui/widgets/Track.h"

namespace Vell::UI {

/// Chooses or shows a number in a range.
class Slider : public Track {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  /// The value at the track's start, 0 unless set; a change holds the value in the new range.
  float MinValue() const { return minValue; }
  void SetMinValue(float value);
  /// The value at the track's end, 1 unless set; a change holds the value in the new range.
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float value);
  /// Whether the value is rounded to a whole number, so that a key press steps by 1.
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool value);
  /// The value as a share of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(minValue + (maxValue - minValue) * share); }
  /// It is stretched over that share of its parent; a filled image on it gets the share as its fill amount instead.
  const Ref<RectTransform>& FillRect() const { return fillRect; }
  void SetFillRect(const Ref<RectTransform>& rect);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 private:
  float Limit(float wanted) const override;
  float KeyStep() const override { return wholeNumbers ? 1 : (maxValue - minValue) / 10; }
  void UpdateVisuals() override;
  void ApplyRange();

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  float grabOffset = 0;  ///< From the handle to where it was grabbed, as a share of the track.
};

}  // namespace Vell::UI
