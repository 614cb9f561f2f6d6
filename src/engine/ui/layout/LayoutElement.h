#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {

/// States the sizes that its rectangle wants, over what graphics and groups say. -1 leaves a size to them.
class LayoutElement : public RectBehaviour, public LayoutProvider {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  /// Whether the group above passes the rectangle over.
  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }
  /// The width in canvas units below which the group above never shrinks the rectangle; -1 leaves it to the rest.
  float MinWidth() override { return minWidth; }
  void SetMinWidth(float value) { Change(minWidth, value); }
  /// The height in canvas units below which the group above never shrinks the rectangle; -1 leaves it to the rest.
  float MinHeight() override { return minHeight; }
  void SetMinHeight(float value) { Change(minHeight, value); }
  /// The width in canvas units that the rectangle asks for when there is room; -1 leaves it to the rest.
  float PreferredWidth() override { return preferredWidth; }
  void SetPreferredWidth(float value) { Change(preferredWidth, value); }
  /// The height in canvas units that the rectangle asks for when there is room; -1 leaves it to the rest.
  float PreferredHeight() override { return preferredHeight; }
  void SetPreferredHeight(float value) { Change(preferredHeight, value); }
  /// The rectangle's share of the width left over once every preferred width is met; 0 takes none, -1 leaves it to the
  /// rest.
  float FlexibleWidth() override { return flexibleWidth; }
  void SetFlexibleWidth(float value) { Change(flexibleWidth, value); }
  /// The rectangle's share of the height left over once every preferred height is met; 0 takes none, -1 leaves it to
  /// the rest.
  float FlexibleHeight() override { return flexibleHeight; }
  void SetFlexibleHeight(float value) { Change(flexibleHeight, value); }
  /// 1 by default; set it above that of the graphics and groups on the object for its sizes to win over theirs.
  int LayoutPriority() override { return layoutPriority; }
  void SetLayoutPriority(int value) { Change(layoutPriority, value); }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (Assign(field, value)) SetDirty();
  }

  void SetDirty() const;

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;
};

}  // namespace Vell::UI
