#pragma once

#include <optional>

#include "engine/ui/events/StoredCall.h"
#include "engine/ui/widgets/Selectable.h"

namespace Vell::UI {

/// What sliders and scroll bars share: a value that a handle shows along a track, changed by pressing and dragging.
class Track : public Selectable, public PotentialDragHandler, public DragHandler, public MoveHandler {
 public:
  /// The way in which the value grows.
  enum class Direction {
    LeftToRight,  ///< The least value at the left.
    RightToLeft,  ///< The least value at the right.
    BottomToTop,  ///< The least value at the bottom.
    TopToBottom,  ///< The least value at the top.
  };

  static void Describe(TypeBuilder<Track>& type);

  /// The value that the handle shows, always within what the slider or scroll bar allows.
  float GetValue() const { return value; }
  /// Raises the event when the value, once limited, differs.
  void SetValue(float newValue) { Store(newValue, true); }
  /// Stores the value, limited as `SetValue` does, without raising the event.
  void SetValueWithoutNotify(float newValue) { Store(newValue, false); }
  /// Raised with the new value whenever dragging, a key or `SetValue` changes it.
  Event<float>& OnValueChanged() { return onValueChanged; }
  /// Which way the value grows along the track; `LeftToRight` unless set.
  Direction GetDirection() const { return direction; }
  void SetDirection(Direction newDirection);
  /// The handle moves within its parent's rectangle.
  const Ref<RectTransform>& HandleRect() const { return handleRect; }
  void SetHandleRect(const Ref<RectTransform>& rect);

  void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnMove(AxisEventData& event) override;
  void OnEnable() override;

 protected:
  Track() = default;

  /// The nearest value that is allowed.
  virtual float Limit(float wanted) const = 0;
  /// How much an arrow key changes the value.
  virtual float KeyStep() const = 0;
  virtual void UpdateVisuals() = 0;

  Axis TrackAxis() const { return direction <= Direction::RightToLeft ? Axis::Horizontal : Axis::Vertical; }
  bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  /// How far along a part's parent the pointer is, from 0 at the track's start to 1 at its end, and beyond.
  std::optional<float> PointerFraction(const RectTransform& part, const PointerEventData& event) const;
  /// Anchors a part between two such fractions.
  void Span(RectTransform& part, float from, float to) const;
  bool IsOnHandle(const PointerEventData& event) const;

 private:
  void Store(float newValue, bool notify);

  float value = 0;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> handleRect;
  WidgetEvent<float> onValueChanged;
};

}  // namespace Vell::UI
