#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/masks/Clippable.h"
#include "ui/game/sorting/IOverrideOrder.h"
#include "ui/game/sorting/MaskRegistration.h"

namespace Vell::UI {
class Canvas;
}

namespace Halcyra {

/// Sorts a UI sub-tree that carries its own canvas among the effects and models of its group: the canvas takes one
/// order of the group, and the next one is left for what the sub-tree draws above it. With `isSupportClip` it passes
/// the rectangle of the nearest clipping mask above it on to its graphics, which a sorting canvas otherwise frees.
class UIOverrideOrder : public Vell::UI::RectBehaviour, public IOverrideOrder, public Vell::UI::Clippable {
 public:
  static void Describe(Vell::TypeBuilder<UIOverrideOrder>& type);

  Vell::GameObject* GetTarget() const override;
  /// Its canvas, when it has one, sorts at `order`, but never above `maxOrder`, and uses two orders.
  void SetOverrideOrder(int order, int orderInterval, int maxOrder, int& incOrder) override;
  /// Leaves its group and joins the group of its present root canvas.
  void ResetRootCanvas();
  /// Hands the rectangle to its running maskable graphics, while it supports clipping.
  void SetClipRect(const Vell::Rect& clipRect, bool validRect) override;

  /// The canvas of the sorting group that it has joined, on the object of its nearest canvas scaler; nil while it is in
  /// none.
  Vell::UI::Canvas* GroupCanvas() const;
  /// Whether it passes the rectangle of the nearest clipping mask above it on to its graphics.
  bool IsSupportClip() const { return isSupportClip; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void ForwardClip(const Vell::Rect& clipRect, bool validRect) const;

  bool isSupportClip = false;
  Vell::Ref<Vell::UI::Canvas> groupCanvas;
  MaskRegistration lastMask;
};

}  // namespace Halcyra
