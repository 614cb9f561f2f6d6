#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {

/// The room kept free inside each edge of a rectangle.
struct Padding {
  static void Describe(TypeBuilder<Padding>& type);

  int left = 0;    ///< Canvas units kept free inside the left edge.
  int right = 0;   ///< Canvas units kept free inside the right edge.
  int top = 0;     ///< Canvas units kept free inside the top edge.
  int bottom = 0;  ///< Canvas units kept free inside the bottom edge.

  /// Both sides of an axis together.
  float Total(Axis axis) const { return static_cast<float>(axis == Axis::Horizontal ? left + right : top + bottom); }
  /// The left or the top one.
  float Leading(Axis axis) const { return static_cast<float>(axis == Axis::Horizontal ? left : top); }
  bool operator==(const Padding&) const = default;
};

/// The base of the components that place their object's children. Positions count from the left and from the top.
class LayoutGroup : public RectBehaviour, public LayoutProvider, public LayoutController {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  /// The room kept free between the rectangle's edges and the children; setting it lays them out again.
  const Padding& GetPadding() const { return padding; }
  void SetPadding(const Padding& value) { Change(padding, value); }
  /// Where the children sit inside the padding when they take less room than there is.
  TextAnchor ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(TextAnchor value) { Change(childAlignment, value); }
  /// Has the layout rebuilt before the next frame is drawn.
  void SetDirty() const;

  /// Collects the children; an override calls it first.
  void CalculateLayoutInputHorizontal() override;
  /// What the children need together in width, as last measured, with padding and spacing.
  float MinWidth() override { return totalMin.x; }
  /// What the children ask for together, as last measured, with padding and spacing; never below the minimum.
  float PreferredWidth() override { return totalPreferred.x; }
  float FlexibleWidth() override { return totalFlexible.x; }
  /// What the children need together in height, as last measured, with padding and spacing.
  float MinHeight() override { return totalMin.y; }
  /// What the children ask for together in height, as last measured, with padding and spacing; never below the minimum.
  float PreferredHeight() override { return totalPreferred.y; }
  float FlexibleHeight() override { return totalFlexible.y; }
  bool PlacesChildren() const final { return true; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnChildrenChanged() override { SetDirty(); }

 protected:
  LayoutGroup() = default;

  /// Stores a setting, and has the layout rebuilt when that changed it.
  template <class T>
  void Change(T& field, const T& value) {
    if (Assign(field, value)) SetDirty();
  }

  /// The active children that do not ask to be passed over, as last collected.
  const std::vector<Ref<RectTransform>>& RectChildren() const { return rectChildren; }
  /// Says what the group itself wants along an axis.
  void SetLayoutInput(Axis axis, float min, float preferred, float flexible);
  /// 0, 0.5 or 1: how far from the left or the top the alignment is.
  float AlignmentAlong(Axis axis) const;
  /// Where content of that size, without padding, starts under the alignment.
  float StartOffset(Axis axis, float contentSize) const;
  /// Anchors a child to the top left corner and puts its near edge at that position.
  static void PlaceChild(RectTransform& child, Axis axis, float position, float size);
  /// The same, keeping the child's size delta.
  static void PlaceChild(RectTransform& child, Axis axis, float position);

  Vector2 totalMin;
  Vector2 totalPreferred;
  Vector2 totalFlexible;

 private:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  std::vector<Ref<RectTransform>> rectChildren;
};

}  // namespace Vell::UI
