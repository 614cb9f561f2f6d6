/*
 * Moves a content rectangle within a viewport by dragging, wheel, scrollbars and its own velocity.
 * Input shifts the content's anchored position straight away, while `OnLateUpdate` coasts or
 * springs back, samples the drag's speed and then reports. `Correction` is the shared rule for the
 * ends: it says how far a planned movement has to be taken back. Scrollbars and listeners hear of
 * changes through `ReportChange`, once per late update at most, however many inputs came before.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <cmath>

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Vell::UI {
namespace {

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};
/// Units per second below which content stops.
constexpr float RestingSpeed = 1;
/// Units by which content may miss its end, for rounding.
constexpr float EndTolerance = 0.001f;
/// How quickly, per second, the velocity follows a drag.
constexpr float VelocityResponse = 10;

/// How far content follows a pointer that has pulled it that far past its end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
  // With a view of 100, a pull of 200 gives 100 * 100 / (100 + 100) = 50, and no pull reaches 100.
  // The sign of the pull is kept.
  const float resisted = pull / 2;
  return viewSize > 0 ? resisted * viewSize / (std::abs(resisted) + viewSize) : 0;
}

}  // namespace

void ScrollView::SetHorizontalScrollbar(const Ref<Scrollbar>& value) {
  horizontalScrollbar = value;
  ListenToScrollbars();
}

void ScrollView::SetVerticalScrollbar(const Ref<Scrollbar>& value) {
  verticalScrollbar = value;
  ListenToScrollbars();
}

Vector2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect bounds = ContentBounds();
  const Rect& view = ViewRect().LocalRect();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float scrolled = view.Min()[axis] - bounds.Min()[axis];
    // 0 is the left or bottom end and 1 the right or top. Content of 300 in a view of 100 hides
    // 200; with 50 of it below the view the position is 0.25. Content pulled past an end gives
    // values outside 0 to 1.
    position[axis] = hidden > EndTolerance ? scrolled / hidden : scrolled > EndTolerance ? 1 : 0;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
  for (const Axis axis : Axes) SetNormalizedAlong(axis, Along(value, axis));
}

void ScrollView::SetNormalizedAlong(Axis axis, float value) {
  if (!content || !std::isfinite(value)) return;
  // Pending layout could still change the content's size, on which the shift depends.
  Layout::RebuildDirty();
  const Rect bounds = ContentBounds();
  const Rect& view = ViewRect().LocalRect();
  // The target minimum less the present one. With 200 hidden, the view's minimum at 0 and a value
  // of 0.25, the content should begin at -50; from -80 that is a shift of 30.
  const float shift = Along(view.Min() - (bounds.Size() - view.Size()) * value - bounds.Min(), axis);
  if (std::abs(shift) <= EndTolerance) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + WithAlong({}, axis, shift));
  velocity = WithAlong(velocity, axis, 0);
}

void ScrollView::OnPotentialDrag(PointerEventData& event) {
  // Pressing catches content that is still coasting, before it is known whether a drag follows.
  if (event.button == PointerButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left || !IsActiveAndEnabled()) return;
  dragging = true;
  dragPointer = ScreenPoints::ToLocal(ViewRect(), event.position, event.PressCamera()).value_or(Vector2());
  dragSlack = dragged = {};
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (!dragging || event.button != PointerButton::Left || !content) return;
  const std::optional<Vector2> pointer = ScreenPoints::ToLocal(ViewRect(), event.position, event.PressCamera());
  // `dragPointer` keeps its old value here, so the next readable point covers the whole distance.
  if (!pointer) return;
  // Counting from where the content now is lets a list shift it in the middle of a drag.
  const Vector2 wanted = *pointer - std::exchange(dragPointer, *pointer) + dragSlack;
  const Vector2 correction = Correction(wanted);
  Vector2 movement = wanted + correction;
  // The correction has taken back the entire overshoot; an elastic view returns the damped part of
  // it.
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) movement[axis] += Stretch(-correction[axis], ViewRect().Size()[axis]);
  }
  // The slack is the part of the pull that the content didn't follow. Pulled 30 past a clamped
  // end, the content stays put with a slack of 30; moving back 10 leaves 20, so it starts to move
  // once the pointer has come all the way back.
  dragSlack = wanted - movement;
  dragged += MoveContentBy(movement);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  if (event.button == PointerButton::Left) dragging = false;
}

void ScrollView::OnScroll(PointerEventData& event) {
  if (!content) return;
  Vector2 movement = -event.scrollDelta * scrollSensitivity;
  // Lets an ordinary vertical wheel scroll a view that moves sideways only.
  if (horizontal && !vertical && movement.x == 0) movement.x = -movement.y;
  StopMovement();
  // The wheel stops at the ends even in an elastic view, as no stretch is added.
  MoveContentBy(movement + Correction(movement));
}

void ScrollView::OnEnable() { ListenToScrollbars(); }

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
  ListenToScrollbars();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  Layout::RebuildDirty();
  const float seconds = Time::UnscaledDeltaTime();
  if (seconds > 0 && !dragging) {
    Coast(seconds);
  } else if (seconds > 0 && inertia) {
    // Moving 6 units in 0.02 seconds is a speed of 300, of which a fifth is blended in, taking the
    // velocity from 0 to 60. Holding the pointer still lets it sink again, so a pause before
    // release weakens the throw. The check for positive time above also prevents a division by 0.
    velocity = Vector2::Lerp(velocity, std::exchange(dragged, {}) / seconds, seconds * VelocityResponse);
  }
  ReportChange();
}

Rect ScrollView::ContentBounds() const {
  const Rect bounds = content->RectIn(ViewRect());
  const Vector2 shortfall = Vector2::Max(ViewRect().Size() - bounds.Size(), {});
  // Content smaller than the view counts as filling it, with the extra room shared out by its
  // pivot. At 60 high in a view of 100 with the pivot at the top, all 40 are added below, so the
  // content rests at the top.
  return {bounds.Min() - Vector2::Scale(shortfall, content->Pivot()), bounds.Size() + shortfall};
}

Vector2 ScrollView::Correction(Vector2 movement) const {
  if (movementType == MovementType::Unrestricted) return {};
  const Rect bounds = ContentBounds();
  const Rect& view = ViewRect().LocalRect();
  // The first term closes a gap at the left or bottom, the second one at the right or top. The
  // bounds are at least as large as the view, so one axis can't need both. For content from -50 to
  // 150 in a view from 0 to 100, a movement of 70 would leave a gap of 20 and gives -20.
  Vector2 correction =
      Vector2::Min(view.Min() - bounds.Min() - movement, {}) + Vector2::Max(view.Max() - bounds.Max() - movement, {});
  for (const Axis axis : Axes) {
    if (!Scrolls(axis) || std::abs(Along(correction, axis)) <= EndTolerance)
      correction = WithAlong(correction, axis, 0);
  }
  return correction;
}

Vector2 ScrollView::MoveContentBy(Vector2 movement) {
  const Vector2 allowed(horizontal ? movement.x : 0, vertical ? movement.y : 0);
  content->SetAnchoredPosition(content->AnchoredPosition() + allowed);
  // Returns what was really applied, so that a locked axis adds nothing to the drag's speed.
  return allowed;
}

void ScrollView::Coast(float seconds) {
  const Vector2 correction = Correction();
  Vector2 movement;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && correction[axis] != 0) {
      // Damps from 0 because `movement` is relative to where the content is now. `speed` carries
      // over to the next frame.
      movement[axis] = Math::SmoothDamp(0, correction[axis], speed, elasticity, Math::Infinity, seconds);
      // A spring only creeps up on its goal, so the last half unit is taken in one step once it is
      // slow.
      if (std::abs(speed) < RestingSpeed && std::abs(correction[axis]) < 0.5f) {
        movement[axis] = correction[axis];
        speed = 0;
      }
    } else {
      // The rate is the share of speed left after a second, whatever the frame rate: at 0.25, half
      // a second takes 800 to 400.
      speed *= inertia ? std::pow(Math::Clamp01(decelerationRate), seconds) : 0;
      if (!(std::abs(speed) >= RestingSpeed)) speed = 0;
      movement[axis] = speed * seconds;
    }
  }
  if (movementType == MovementType::Clamped) {
    // Coasting past the end is cut to reach it exactly, and the speed of that axis is dropped.
    const Vector2 stop = Correction(movement);
    movement += stop;
    velocity = {stop.x != 0 ? 0 : velocity.x, stop.y != 0 ? 0 : velocity.y};
  }
  MoveContentBy(movement);
}

void ScrollView::ReportChange() {
  const Rect bounds = ContentBounds();
  const Rect view = ViewRect().LocalRect();
  if (reportedContent == bounds && reportedView == view) return;
  // Stored before the listeners run, so content that a listener moves differs again and is
  // reported in the next late update.
  reportedContent = bounds;
  reportedView = view;
  const Vector2 position = NormalizedPosition();
  for (const Axis axis : Axes) {
    const Ref<Scrollbar>& bar = axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
    if (!bar) continue;
    const float length = Along(bounds.Size(), axis);
    bar->SetSize(length > 0 ? Along(view.Size(), axis) / length : 1);
    // A notification would come back through `SetNormalizedAlong` and stop the velocity.
    bar->SetValueWithoutNotify(Along(position, axis));
  }
  onValueChanged.Raise(position);
}

void ScrollView::ListenToScrollbars() {
  const auto listen = [this](const Ref<Scrollbar>& bar, Axis axis) {
    // An empty listener takes the place of the old one, so the same call serves to connect and to
    // disconnect.
    if (!bar || !IsActiveAndEnabled()) return Listener();
    return bar->OnValueChanged().Add([this, axis](float value) { SetNormalizedAlong(axis, value); });
  };
  horizontalListener = listen(horizontalScrollbar, Axis::Horizontal);
  verticalListener = listen(verticalScrollbar, Axis::Vertical);
  // Forces a report in the next late update even if nothing moved, which gives a newly assigned
  // bar its size and value.
  reportedContent.reset();
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                              {"Elastic", MovementType::Elastic},
                              {"Clamped", MovementType::Clamped}});
  // The fields bind the members directly, whereas the scrollbar properties go through setters that
  // also renew the listeners.
  type.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Property("Content", &ScrollView::Content, &ScrollView::SetContent)
      .Property("Viewport", &ScrollView::Viewport, &ScrollView::SetViewport)
      .Property("Horizontal", &ScrollView::Horizontal, &ScrollView::SetHorizontal)
      .Property("Vertical", &ScrollView::Vertical, &ScrollView::SetVertical)
      .Property("MovementType", &ScrollView::GetMovementType, &ScrollView::SetMovementType)
      .Property("Elasticity", &ScrollView::Elasticity, &ScrollView::SetElasticity)
      .Property("Inertia", &ScrollView::Inertia, &ScrollView::SetInertia)
      .Property("DecelerationRate", &ScrollView::DecelerationRate, &ScrollView::SetDecelerationRate)
      .Property("ScrollSensitivity", &ScrollView::ScrollSensitivity, &ScrollView::SetScrollSensitivity)
      .Property("HorizontalScrollbar", &ScrollView::HorizontalScrollbar, &ScrollView::SetHorizontalScrollbar)
      .Property("VerticalScrollbar", &ScrollView::VerticalScrollbar, &ScrollView::SetVerticalScrollbar)
      .Property("Velocity", &ScrollView::Velocity, &ScrollView::SetVelocity)
      .Property("NormalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
      .Property("HorizontalNormalizedPosition", &ScrollView::HorizontalNormalizedPosition,
                &ScrollView::SetHorizontalNormalizedPosition)
      .Property("VerticalNormalizedPosition", &ScrollView::VerticalNormalizedPosition,
                &ScrollView::SetVerticalNormalizedPosition)
      .Property("IsDragging", &ScrollView::IsDragging)
      .Property("OnValueChanged", &ScrollView::OnValueChanged)
      .Method("StopMovement", &ScrollView::StopMovement)
      .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
      .Method("OnDrag", &ScrollView::OnDrag)
      .Method("OnEndDrag", &ScrollView::OnEndDrag);
}

}  // namespace Vell::UI
