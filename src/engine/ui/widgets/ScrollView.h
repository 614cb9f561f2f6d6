#pragma once

#include <optional>

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/StoredCall.h"

namespace Vell::UI {

class Scrollbar;

/// Moves a content rectangle behind a viewport by dragging, the wheel and scroll bars. It does not clip: a mask does.
class ScrollView : public RectBehaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  /// What happens at the content's ends.
  enum class MovementType {
    Unrestricted,  ///< The content may move anywhere.
    Elastic,       ///< It may be pulled past its ends and springs back.
    Clamped,       ///< It stops at its ends.
  };

  static void Describe(TypeBuilder<ScrollView>& type);

  /// The rectangle that scrolls, usually a child of the viewport.
  const Ref<RectTransform>& Content() const { return content; }
  void SetContent(const Ref<RectTransform>& value) { content = value; }
  /// The viewport that it was given, if any.
  const Ref<RectTransform>& Viewport() const { return viewport; }
  void SetViewport(const Ref<RectTransform>& value) { viewport = value; }
  /// That viewport, or else its own rectangle.
  RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }
  /// Whether the content scrolls sideways.
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  /// Whether the content scrolls up and down.
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }
  /// What happens at the content's ends.
  MovementType GetMovementType() const { return movementType; }
  void SetMovementType(MovementType value) { movementType = value; }
  /// About how many seconds the content takes to spring back.
  float Elasticity() const { return elasticity; }
  void SetElasticity(float value) { elasticity = value; }
  /// Whether released content coasts on.
  bool Inertia() const { return inertia; }
  void SetInertia(bool value) { inertia = value; }
  /// The share of its speed that coasting content keeps after a second.
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float value) { decelerationRate = value; }
  /// Units for a notch of the wheel.
  float ScrollSensitivity() const { return scrollSensitivity; }
  void SetScrollSensitivity(float value) { scrollSensitivity = value; }
  /// The scrollbar that shows and sets the sideways position; none for none.
  const Ref<Scrollbar>& HorizontalScrollbar() const { return horizontalScrollbar; }
  void SetHorizontalScrollbar(const Ref<Scrollbar>& value);
  /// The scrollbar that shows and sets the upright position; none for none.
  const Ref<Scrollbar>& VerticalScrollbar() const { return verticalScrollbar; }
  void SetVerticalScrollbar(const Ref<Scrollbar>& value);

  /// Units per second.
  Vector2 Velocity() const { return velocity; }
  void SetVelocity(Vector2 value) { velocity = value; }
  /// Stops content that coasts or springs back where it is.
  void StopMovement() { velocity = {}; }
  /// Whether a drag of the content is under way.
  bool IsDragging() const { return dragging; }

  /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one. Setting it is not clamped.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  /// The sideways share of the normalised position.
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Horizontal, value); }
  /// The upright share of the normalised position.
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Vertical, value); }
  /// Raised with the normalised position in the late update after anything moved or resized the content or the view.
  Event<Vector2>& OnValueChanged() { return onValueChanged; }

  void OnPotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
  /// The content in the view's space, grown about its pivot to at least the view's size.
  Rect ContentBounds() const;
  /// How far the content, moved by that much, would have to go back to cover the view.
  Vector2 Correction(Vector2 movement = {}) const;
  /// Moves it along the axes that scroll, and answers how far.
  Vector2 MoveContentBy(Vector2 movement);
  void SetNormalizedAlong(Axis axis, float value);
  void Coast(float seconds);
  void ReportChange();
  void ListenToScrollbars();

  Ref<RectTransform> content;                         ///< The rectangle that scrolls.
  Ref<RectTransform> viewport;                        ///< The window onto it; none takes its own rectangle.
  bool horizontal = true;                             ///< Whether the content scrolls sideways.
  bool vertical = true;                               ///< Whether the content scrolls up and down.
  MovementType movementType = MovementType::Elastic;  ///< What happens at the content's ends.
  float elasticity = 0.1f;                            ///< About how many seconds the content takes to spring back.
  bool inertia = true;                                ///< Whether released content coasts on.
  float decelerationRate = 0.135f;      ///< The share of its speed that coasting content keeps after a second.
  float scrollSensitivity = 30;         ///< Units for a notch of the wheel.
  Ref<Scrollbar> horizontalScrollbar;   ///< The scrollbar of the sideways position.
  Ref<Scrollbar> verticalScrollbar;     ///< The scrollbar of the upright position.
  WidgetEvent<Vector2> onValueChanged;  ///< Raised with the normalised position after the content moved.

  Vector2 velocity;
  bool dragging = false;
  Vector2 dragPointer;  ///< Where the pointer last was, in the view's space.
  Vector2 dragSlack;    ///< How far the pointer has gone that the content has not followed, at an end.
  Vector2 dragged;      ///< How far the drag has moved the content in this frame.
  std::optional<Rect> reportedContent;
  Rect reportedView;
  Subscription horizontalListener;
  Subscription verticalListener;
};

}  // namespace Vell::UI
