#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Vell::UI {

/// Puts its children in a row or a column. They get their minimum sizes first, then their preferred ones, and share
/// what is left by their flexible ones.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayoutGroup>& type);

  /// The gap between neighbouring children along the line, in canvas units; negative overlaps them.
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { Change(spacing, value); }
  /// Whether the group sets its children's widths; otherwise they keep their own.
  bool ChildControlWidth() const { return childControlWidth; }
  void SetChildControlWidth(bool value) { Change(childControlWidth, value); }
  /// Whether the group sets its children's heights; otherwise they keep their own.
  bool ChildControlHeight() const { return childControlHeight; }
  void SetChildControlHeight(bool value) { Change(childControlHeight, value); }
  /// Whether every child counts as flexible in width.
  bool ChildForceExpandWidth() const { return childForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { Change(childForceExpandWidth, value); }
  /// Whether every child counts as flexible in height.
  bool ChildForceExpandHeight() const { return childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { Change(childForceExpandHeight, value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { Measure(Axis::Vertical); }
  void SetLayoutHorizontal() override { Place(Axis::Horizontal); }
  void SetLayoutVertical() override { Place(Axis::Vertical); }

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

 private:
  struct Wish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };

  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
  Wish WishOf(const RectTransform& child, Axis axis) const;
  void Measure(Axis axis);
  void Place(Axis axis);
  void PlaceInLine();
  void PlaceAcross(Axis axis);
  void PlaceInCell(RectTransform& child, Axis axis, float start, float size) const;

  Axis direction;
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>&) {}
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>&) {}
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Vell::UI
