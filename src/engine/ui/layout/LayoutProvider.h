#pragma once

namespace Vell::UI {

/// A component that says what size its rectangle wants. A negative answer is none. Of the providers on one object the
/// highest priority that has an answer counts, and among equals the largest answer.
class LayoutProvider {
 public:
  /// Come before the widths, and the heights, are asked for; children first.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float MinWidth() { return 0; }
  virtual float PreferredWidth() { return -1; }
  /// Its share of the room that is left over.
  virtual float FlexibleWidth() { return -1; }
  virtual float MinHeight() { return 0; }
  virtual float PreferredHeight() { return -1; }
  virtual float FlexibleHeight() { return -1; }
  virtual int LayoutPriority() { return 0; }

 protected:
  ~LayoutProvider() = default;
};

/// A component that sizes its own rectangle, or places its children. Parents come first, and all widths before any
/// height.
class LayoutController {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  /// On one object, those that size the rectangle run before those that place its children.
  virtual bool PlacesChildren() const { return false; }

 protected:
  ~LayoutController() = default;
};

}  // namespace Vell::UI
