#pragma once

namespace Vell::UI {

/// A component that says what size its rectangle wants. A negative answer is none. Of the providers on one object the
/// highest priority that has an answer counts, and among equals the largest answer.
class LayoutProvider {
 public:
  /// Come before the widths, and the heights, are asked for; children first.
  virtual void CalculateLayoutInputHorizontal() {}
  /// Comes before the heights are asked for, once every width is settled; children first.
  virtual void CalculateLayoutInputVertical() {}

  /// The width in canvas units below which the rectangle is never made; 0 by default.
  virtual float MinWidth() { return 0; }
  /// The width in canvas units that the rectangle asks for when there is room; -1 for none.
  virtual float PreferredWidth() { return -1; }
  /// Its share of the room that is left over.
  virtual float FlexibleWidth() { return -1; }
  /// The height in canvas units below which the rectangle is never made; 0 by default.
  virtual float MinHeight() { return 0; }
  /// The height in canvas units that the rectangle asks for when there is room; -1 for none.
  virtual float PreferredHeight() { return -1; }
  /// Its share of the height that is left over; -1 for none.
  virtual float FlexibleHeight() { return -1; }
  /// Where several providers on one object answer, the highest priority wins.
  virtual int LayoutPriority() { return 0; }

 protected:
  ~LayoutProvider() = default;
};

/// A component that sizes its own rectangle, or places its children. Parents come first, and all widths before any
/// height.
class LayoutController {
 public:
  /// Sets the widths and horizontal places of what it controls; the layout calls it, parents before children.
  virtual void SetLayoutHorizontal() = 0;
  /// Sets the heights and vertical places of what it controls, after every width is set.
  virtual void SetLayoutVertical() = 0;
  /// On one object, those that size the rectangle run before those that place its children.
  virtual bool PlacesChildren() const { return false; }

 protected:
  ~LayoutController() = default;
};

}  // namespace Vell::UI
