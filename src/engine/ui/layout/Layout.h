#pragma once

#include "engine/ui/RectTransform.h"

namespace Vell::UI {

/// Runs layout providers and controllers: for the widths and then the heights, it measures from the leaves up and
/// places from the root down.
class Layout {
 public:
  static void Describe(TypeBuilder<Layout>& type);

  /// Has the layout that the rectangle is part of rebuilt before the next frame is drawn.
  static void MarkDirty(RectTransform& rect);
  /// Lays out the rectangle and what it controls at once.
  static void RebuildNow(RectTransform& rect);
  /// Has the rectangle and what it controls work out their sizes at once, without placing anything; what the sizes
  /// are asked for next answers from the present settings.
  static void MeasureNow(RectTransform& rect);
  /// Rebuilds all that is marked; false when nothing was.
  static bool RebuildDirty();

  /// What the running providers on the object come to; 0 when none answers. Preferred is at least the minimum.
  static float MinSize(const RectTransform& rect, Axis axis);
  /// What the object's rectangle asks for along the axis, in canvas units; never below its minimum.
  static float PreferredSize(const RectTransform& rect, Axis axis);
  /// The object's share of the leftover room along the axis; 0 for none.
  static float FlexibleSize(const RectTransform& rect, Axis axis);
};

}  // namespace Vell::UI
