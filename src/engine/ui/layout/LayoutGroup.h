#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {

/// The room kept free inside each edge of a rectangle.
struct Padding {
  static void Describe(TypeBuilder<Padding>& type);

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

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

  const Padding& GetPadding() const { return padding; }
  void SetPadding(const Padding& value) { Change(padding, value); }
  TextAnchor ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(TextAnchor value) { Change(childAlignment, value); }
  /// Has the layout rebuilt before the next frame is drawn.
  void SetDirty() const;

  /// Collects the children; an override calls it first.
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() override { return totalMin.x; }
  float PreferredWidth() override { return totalPreferred.x; }
  float FlexibleWidth() override { return totalFlexible.x; }
  float MinHeight() override { return totalMin.y; }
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
