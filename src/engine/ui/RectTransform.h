#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/object/Transform.h"

namespace Vell::UI {

/// A direction in the plane; also the index of a vector's component.
enum class Axis {
  Horizontal,  ///< Along x.
  Vertical,    ///< Along y.
};

inline float Along(Vector2 vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

inline Vector2 WithAlong(Vector2 vector, Axis axis, float value) {
  return axis == Axis::Horizontal ? Vector2(value, vector.y) : Vector2(vector.x, value);
}

/// The box around a transformed rectangle, seen along z.
Rect Transformed(const Rect& rect, const Matrix4x4& matrix);

/// A transform with a rectangle, which is anchored to its parent's. Every setter takes effect at once.
class RectTransform final : public Transform {
 public:
  /// A side of the parent's rectangle.
  enum class Edge {
    Left,    ///< The side at the smallest x.
    Right,   ///< The side at the largest x.
    Top,     ///< The side at the largest y.
    Bottom,  ///< The side at the smallest y.
  };

  static void Describe(TypeBuilder<RectTransform>& type);

  /// The object's rectangle transform; a plain transform is replaced by one.
  static RectTransform& Of(GameObject& object);
  /// The transform as a rectangle transform; null for a plain one and for null.
  static RectTransform* From(Transform* transform);

  /// The rectangle in its own space, whose origin is the pivot.
  const Rect& LocalRect() const { return rect; }
  /// The width and height of the rectangle.
  Vector2 Size() const { return {rect.width, rect.height}; }
  RectTransform* ParentRect() const { return From(Parent()); }

  /// The anchors, as fractions of the parent's rectangle.
  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
  /// The upper right anchor, as a fraction of the parent's rectangle.
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
  /// Sets both anchors in one change, so that no rectangle between the two is laid out.
  void SetAnchors(Vector2 min, Vector2 max);
  /// The origin, as a fraction of the own rectangle.
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value) { Change(pivot, value); }
  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
  /// The anchored position, with the local z.
  Vector3 AnchoredPosition3D() const { return {anchoredPosition.x, anchoredPosition.y, LocalPosition().z}; }
  void SetAnchoredPosition3D(const Vector3& value);
  /// How much larger the rectangle is than the one between the anchors.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
  /// From the lower left anchor to the lower left corner.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
  /// From the upper right anchor to the upper right corner.
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
  /// Sets both offsets in one change, keeping the anchors.
  void SetOffsets(Vector2 min, Vector2 max);

  /// Gives the rectangle that size and keeps the anchors.
  void SetSizeAlong(Axis axis, float size);
  /// Anchors the rectangle to one edge of its parent, at a distance from it.
  void DockToEdge(Edge edge, float inset, float size);
  /// Makes it cover its parent.
  void Stretch();

  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> LocalCorners() const;
  /// The same corners in the world.
  std::array<Vector3, 4> WorldCorners() const;
  /// From its own space to an ancestor's, by the local placements alone, so that the ancestor's own does not matter.
  Matrix4x4 LocalToAncestor(const Transform& ancestor) const;
  /// The box around its corners in another transform's space.
  Rect RectIn(const Transform& space) const;

  void OnLoaded() override { Recalculate(); }
  void OnChildrenChanged() override;
  void OnEnable() override { MarkParentLayout(); }
  void OnDisable() override { MarkParentLayout(); }

 private:
  friend class Layout;

  void OnLocalPositionSet() override;
  void OnPlacedInTree(bool keptWorldPlacement) override;
  void Change(Vector2& field, Vector2 value);
  /// The point in the parent's space that the anchored position counts from.
  Vector2 AnchorPoint() const;
  Vector2 AnchorSpan() const;
  void Recalculate();
  void MarkParentLayout() const;

  Vector2 anchorMin{0.5f, 0.5f};  ///< The lower left anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMax{0.5f, 0.5f};  ///< The upper right anchor, as a fraction of the parent's rectangle.
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Rect rect;
  bool layoutQueued = false;
};

}  // namespace Vell::UI
