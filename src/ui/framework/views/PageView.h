#pragma once

#include "ui/framework/views/ListView.h"

namespace Halcyra {

/// A list of equal pages, each of which can rest centred in the view; the pages beside the centre shrink. The content
/// has room for half a view before the first page and after the last, so that both can be centred.
class PageView : public ListView {
 public:
  /// The axis along which the pages follow one another.
  enum class PageDirectionEnum {
    Horizontal,  ///< Side by side.
    Vertical,    ///< One above the other.
  };

  static void Describe(Vell::TypeBuilder<PageView>& type);

  /// The page whose centre is nearest the view's centre; it changes half-way between two pages.
  int ActiveCellsMiddleIndex();

  Vell::Vector2 CalculateContentSize(int cellCount) override;
  std::pair<int, int> CalculateCurrentActiveCellRange(Vell::Vector2 scrollPosition) override;
  void LayoutCell(Vell::GameObject& cell, int index) override;
  Vell::Vector2 GetCellPositionAtIndex(int index) override;
  /// Scales a page by its distance from the view's centre.
  void UpdateCell(Vell::GameObject& cell, int index) override;
  void UpdateSnapping() override;

 private:
  Vell::UI::Axis PageAxis() const {
    return pageDirection == PageDirectionEnum::Vertical ? Vell::UI::Axis::Vertical : Vell::UI::Axis::Horizontal;
  }
  float PageLength() const { return Vell::UI::Along(pageSize, PageAxis()); }
  float Pitch() const { return PageLength() + spacing; }
  float ViewLength() const { return Vell::UI::Along(ViewSize(), PageAxis()); }
  /// How far the view's start lies from the first page's start, by the normalised position along the axis.
  float ScrolledTo(float normalised) const;
  /// The page, as a fraction, at whose start or end a point along the content lies.
  float StartAt(float position) const;
  float EndAt(float position) const;

  PageDirectionEnum pageDirection = PageDirectionEnum::Horizontal;  ///< Whether the pages run sideways or up and down.
  Vell::Vector2 pageSize;                                           ///< Of every page.
  float spacing = 0;                                                ///< Between pages.
  float pageScale = 0.7F;  ///< The smallest scale of a page away from the centre.
  /// Units from the view's centre at which a page's scale has fallen to one half; 0 or less scales nothing.
  float scaleRange = 200;
  bool snapping = false;  ///< Whether the view eases the nearest page to its centre once scrolling slows.
  float snapSpeed = 1;    ///< The share of the way a second.
};

}  // namespace Halcyra
