#pragma once

#include <vector>

#include "engine/ui/layout/LayoutGroup.h"

namespace Vell::UI {
class ContentSizeFitter;
}

namespace Halcyra {

/// Places its children left to right in rows and starts a new row when the next child would not fit. Rows take their
/// own left padding, align by the group's child alignment, and report the widest row and the last row's width. The
/// framework's `FlowLayoutGroup` and the game's `FlowLayoutGroup2` are this layout under their own names.
class FlowLayout : public Vell::UI::LayoutGroup {
 public:
  /// Where a child sits in a row that is higher than it.
  enum class RowAnchor {
    Upper,   ///< At the row's top.
    Middle,  ///< In the row's middle.
    Lower,   ///< At the row's bottom.
  };

  static void Describe(Vell::TypeBuilder<FlowLayout>& type);

  /// Gap between children in a row (x) and between rows (y).
  Vell::Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vell::Vector2 value) { Change(spacing, value); }
  /// Where a child sits in a row that is higher than it; `Upper` unless set.
  RowAnchor RowAlignment() const { return rowAlignment; }
  void SetRowAlignment(RowAnchor value) { Change(rowAlignment, value); }
  /// The row width while a content-size fitter sizes the group's width.
  float WorkingRowWidth() const { return workingRowWidth; }
  void SetWorkingRowWidth(float value) { Change(workingRowWidth, value); }
  /// The least minimum width the group reports while fitted.
  float MinRowWidth() const { return minRowWidth; }
  void SetMinRowWidth(float value) { Change(minRowWidth, value); }
  /// Extra left offset of each row, by row index; rows past its end get none.
  const std::vector<float>& RowPadding() const { return rowPadding; }
  void SetRowPadding(std::vector<float> value) { Change(rowPadding, value); }
  /// The width of the last row after the last pass; a rich-text group resets it.
  float LastRowWidth() const { return lastRowWidth; }
  void SetLastRowWidth(float value) { lastRowWidth = value; }
  /// The widest running row width of the last pass.
  float MaxRowWidth() const { return maxRowWidth; }
  /// The total height that the last vertical measuring pass found.
  float LayoutHeight() const { return layoutHeight; }

  /// Whether the child alignment is in the centre column.
  bool IsCenterAlign() const;
  /// Whether the child alignment is in the right column.
  bool IsRightAlign() const;
  /// Whether the child alignment is in the middle row.
  bool IsMiddleAlign() const;
  /// Whether the child alignment is in the lower row.
  bool IsLowerAlign() const;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  /// Puts the children into rows and places them across.
  void SetLayoutHorizontal() override { SetLayout(0, false); }
  /// Places the rows and their children down the group.
  void SetLayoutVertical() override { SetLayout(1, false); }
  /// A measuring pass along x: it places nothing but refreshes `MaxRowWidth` and `LastRowWidth`.
  void UpdateLayoutHorizontal() { SetLayout(0, true); }
  /// A measuring pass along y: it places nothing, refreshes `MaxRowWidth` and `LastRowWidth`, and reports the total
  /// height as the group's height.
  void UpdateLayoutVertical() { SetLayout(1, true); }

  /// One pass along an axis (0 for x, 1 for y) over the laid-out children, or over those given; a measuring pass
  /// (`layoutInput`) places nothing. Returns the total height of the rows with the padding.
  float SetLayout(int axis, bool layoutInput);
  float SetLayout(int axis, bool layoutInput, const std::vector<Vell::Ref<Vell::UI::RectTransform>>& children);
  /// Places one row's children along the axis, from `offsetX` and at the row's top `offsetY`.
  void LayoutRow(const std::vector<Vell::Ref<Vell::UI::RectTransform>>& contents, float rowWidth, float rowHeight,
                 float maxWidth, float offsetX, float offsetY, int axis, int rowIndex);
  /// The top of a row that starts `offsetY` below the first row's edge, under the group's vertical alignment.
  float CalculateRowVerticalOffset(float groupHeight, float offsetY, float rowHeight) const;
  /// The largest minimum width among the children; 0 without children.
  float GetGreatestMinimumChildWidth() const;

 protected:
  FlowLayout() = default;

 private:
  /// Whether a content-size fitter on the object sizes its width.
  bool Fitted();

  Vell::Vector2 spacing;
  RowAnchor rowAlignment = RowAnchor::Upper;
  float workingRowWidth = 0;
  float minRowWidth = 0;
  std::vector<float> rowPadding;
  Vell::Ref<Vell::UI::ContentSizeFitter> contentSizeFitter;  ///< Taken from the object when first needed.
  float layoutHeight = 0;
  float maxRowWidth = 0;
  float lastRowWidth = 0;
  std::vector<Vell::Ref<Vell::UI::RectTransform>> rowList;  ///< The row being built; reused between passes.
};

/// The framework's flow layout.
class FlowLayoutGroup final : public FlowLayout {
 public:
  static void Describe(Vell::TypeBuilder<FlowLayoutGroup>&) {}
};

}  // namespace Halcyra
