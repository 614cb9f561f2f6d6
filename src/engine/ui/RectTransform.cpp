/*
 * Works out an object's rectangle and local position from two anchors, a pivot, an anchored
 * position and a size delta. The setters store through Change, which runs Recalculate; that places
 * the transform, fits the rectangle, goes down to the child rectangles and then tells the layout
 * and the object's components. The opposite way exists too: a local position that is set directly
 * is turned back into an anchored position. The other functions combine these setters or turn the
 * finished rectangle into corners, matrices and boxes.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Vell::UI {

RectTransform& RectTransform::Of(GameObject& object) {
  RectTransform* rect = From(&object.GetTransform());
  return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::From(Transform* transform) {
  // An exact type match is enough here, since the class is final.
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  const Vector2 point = AnchorPoint();
  SetLocalPosition({point.x + value.x, point.y + value.y, value.z});
  // The local position is turned back into an anchored position by subtraction, which can round,
  // so the exact value is stored afterwards. Z has no anchored counterpart and travels with the
  // local position alone.
  SetAnchoredPosition({value.x, value.y});
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One - pivot); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  SetSizeDelta(max - min);
  // Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of 10 - 20 *
  // 0.5 = 0, so the rectangle lies 10 inside the anchors on both sides.
  SetAnchoredPosition(min + Vector2::Scale(max - min, pivot));
}

void RectTransform::SetSizeAlong(Axis axis, float size) {
  // The span between the anchors already counts towards the size: with anchors 0 and 1 in a parent
  // 200 wide, a size of 150 stores a delta of -50.
  SetSizeDelta(WithAlong(sizeDelta, axis, size - Along(AnchorSpan(), axis)));
}

void RectTransform::DockToEdge(Edge edge, float inset, float size) {
  const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
  const bool atEnd = edge == Edge::Right || edge == Edge::Top;
  // The near side, counted from the docked edge. Right with inset 10 and size 50 starts at -60; a
  // pivot of 0.5 then gives the position -35, and the rectangle covers -60 to -10.
  const float start = atEnd ? -inset - size : inset;
  SetAnchors(WithAlong(anchorMin, axis, atEnd ? 1 : 0), WithAlong(anchorMax, axis, atEnd ? 1 : 0));
  SetSizeDelta(WithAlong(sizeDelta, axis, size));
  SetAnchoredPosition(WithAlong(anchoredPosition, axis, start + size * Along(pivot, axis)));
}

void RectTransform::Stretch() {
  SetAnchors(Vector2::Zero, Vector2::One);
  SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  return {{{rect.x, rect.y, 0}, {rect.x, rect.YMax(), 0}, {rect.XMax(), rect.YMax(), 0}, {rect.XMax(), rect.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  std::array<Vector3, 4> corners = LocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

Matrix4x4 RectTransform::LocalToAncestor(const Transform& ancestor) const {
  Matrix4x4 matrix;
  for (const Transform* node = this; node && node != &ancestor; node = node->Parent()) {
    const Vector3& position = node->LocalPosition();
    // Without rotation and scale, multiplying from the left only adds to the translation column,
    // so the full product can be skipped.
    if (node->LocalRotation() == Quaternion::Identity && node->LocalScale() == Vector3::One) {
      for (int axis = 0; axis < 3; ++axis) matrix(axis, 3) += position[axis];
    } else {
      matrix = Matrix4x4::TRS(position, node->LocalRotation(), node->LocalScale()) * matrix;
    }
  }
  return matrix;
}

Rect RectTransform::RectIn(const Transform& space) const {
  return Transformed(rect, IsChildOf(space) ? LocalToAncestor(space) : space.WorldToLocal() * LocalToWorld());
}

void RectTransform::OnChildrenChanged() { Canvas::InvalidateOrderAt(*this); }

void RectTransform::MarkParentLayout() const {
  if (RectTransform* parentRect = ParentRect()) Layout::MarkDirty(*parentRect);
}

void RectTransform::OnLocalPositionSet() {
  anchoredPosition = Vector2(LocalPosition().x, LocalPosition().y) - AnchorPoint();
}

void RectTransform::OnPlacedInTree(bool keptWorldPlacement) {
  // A kept world placement brings a new local position, which the anchored position must follow.
  // Otherwise the anchored position stands and Recalculate moves the object under its new parent.
  if (keptWorldPlacement) OnLocalPositionSet();
  Recalculate();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  if (field == value) return;
  // NaN differs from itself, so it gets past the comparison above and is stopped here; the field
  // keeps its old value.
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    return Log::Error("The rectangle of \"{}\" was given a value that is not finite", Path());
  }
  field = value;
  Recalculate();
}

Vector2 RectTransform::AnchorPoint() const {
  const RectTransform* parentRect = ParentRect();
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 in a parent
  // from -100 to 100 give -50. Without a parent rectangle the anchored position equals the local
  // one.
  return parentRect ? parentRect->rect.NormalizedToPoint(anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot))
                    : Vector2();
}

Vector2 RectTransform::AnchorSpan() const {
  const RectTransform* parentRect = ParentRect();
  return parentRect ? Vector2::Scale(parentRect->Size(), anchorMax - anchorMin) : Vector2();
}

void RectTransform::Recalculate() {
  const Vector2 point = AnchorPoint() + anchoredPosition;
  const Vector3 position(point.x, point.y, LocalPosition().z);
  if (position != LocalPosition()) PlaceLocally(position);

  const Vector2 size = AnchorSpan() + sizeDelta;
  const Rect fitted(-Vector2::Scale(size, pivot), size);
  // Children depend on this rectangle and not on where it lies, so a mere move, already applied
  // above, ends here.
  if (std::exchange(rect, fitted) == fitted) return;
  for (int index = 0; index < ChildCount(); ++index) {
    if (RectTransform* child = From(Children()[index])) child->Recalculate();
  }
  // An inactive object keeps correct numbers but raises nothing. The child rectangles are fitted
  // by now, so callbacks find them up to date.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Layout::MarkDirty(*this);
  GetGameObject().ForEachComponent<RectBehaviour>([](RectBehaviour& behaviour) {
    if (behaviour.IsCreated()) behaviour.OnRectChanged();
  });
}

Rect Transformed(const Rect& rect, const Matrix4x4& matrix) {
  const Vector2 across(matrix(0, 0) * rect.width, matrix(1, 0) * rect.width);
  const Vector2 up(matrix(0, 1) * rect.height, matrix(1, 1) * rect.height);
  const Vector3 corner = matrix.MultiplyPoint3x4({rect.x, rect.y, 0});
  // Negative parts of the two edges pull the minimum down. A 100 by 20 rectangle with its corner
  // at the origin, turned by 90 degrees, has edges (0, 100) and (-20, 0), hence the minimum (-20,
  // 0) and the size 20 by 100.
  const Vector2 min = Vector2(corner.x, corner.y) + Vector2::Min(across, {}) + Vector2::Min(up, {});
  return {min, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  RegisterEnum<Edge>({{"Left", Edge::Left}, {"Right", Edge::Right}, {"Top", Edge::Top}, {"Bottom", Edge::Bottom}});
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("AnchoredPosition3D", &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
      .Property("OffsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
      .Property("OffsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
      .Property("Rect", &RectTransform::LocalRect)
      .Property("Size", &RectTransform::Size)
      .Method("SetAnchors", &RectTransform::SetAnchors)
      .Method("SetOffsets", &RectTransform::SetOffsets)
      .Method("SetSizeAlong", &RectTransform::SetSizeAlong)
      .Method("DockToEdge", &RectTransform::DockToEdge)
      .Method("Stretch", &RectTransform::Stretch)
      .Method("LocalCorners", &RectTransform::LocalCorners)
      .Method("WorldCorners", &RectTransform::WorldCorners)
      .Method("RectIn", &RectTransform::RectIn);
}

}  // namespace Vell::UI
