#pragma once

#include <array>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/gui/GuiStyle.h"

namespace Vell {

/// Places controls in rows and columns. A layout pass lists them; the pass after it takes their rectangles in order.
class GuiLayoutTree {
 public:
  static constexpr float scrollBarWidth = 10;

  /// How long something may be along one axis.
  struct Span {
    float least = 0;
    float preferred = 0;
    float most = Math::Infinity;
    bool stretches = false;
  };

  struct Node {
    enum class Kind {
      Control,
      Space,
      Group,
      Scroll,  ///< A column whose content may be larger than itself, and starts from its own corner.
      Area,    ///< A column outside the flow, of the size that it is given.
      Window   ///< An area that grows to fit its content.
    };

    Kind kind = Kind::Control;
    int axis = 1;  ///< The one along which the children follow each other.
    GuiInsets margin;
    GuiInsets padding;
    GuiSize wish;
    std::array<Span, 2> spans;
    Callback<float(float)> heightForWidth;  ///< For text that wraps.
    Rect rect;
    Vector2 contentSize;
    size_t end = 0;  ///< The index after its last descendant.
  };

  /// Starts a layout pass.
  void BeginListing();
  /// Ends it, working out every rectangle.
  void Solve();

  /// In a layout pass adds what `describe` makes; otherwise gives the next node, or an empty one when there is none.
  const Node& Next(FunctionRef<Node()> describe);
  /// Ends the innermost node that has children.
  void Close();
  size_t Depth() const { return open.size(); }

 private:
  template <class Visit>
  void ForEachChild(size_t parent, const Visit& visit);
  void Measure(size_t index, int axis);
  Span MeasureChildren(size_t index, int axis);
  void Arrange(size_t index, int axis);
  void ArrangeAlong(size_t index, int axis, float start, float room);

  std::vector<Node> nodes;
  std::vector<size_t> open;
  size_t cursor = 0;
  bool listing = false;
};

}  // namespace Vell
