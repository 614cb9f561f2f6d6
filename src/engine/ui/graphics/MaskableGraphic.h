#pragma once

#include "engine/base/Event.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/masks/Clippable.h"

namespace Vell::UI {

class RectMask;

/// A graphic that the masks above it cut.
class MaskableGraphic : public Graphic, public Clippable {
 public:
  static void Describe(TypeBuilder<MaskableGraphic>& type);

  /// False draws the graphic whole, past the masks and rectangle masks above it.
  bool Maskable() const { return maskable; }
  void SetMaskable(bool value);
  /// Whether it lies wholly outside its clip rectangle.
  bool IsCulled() const { return IsOutsideClip(); }
  /// Raised with true when the graphic leaves its clip rectangle altogether, and with false when it comes back.
  Event<bool>& OnCullStateChanged() { return onCullStateChanged; }

  void SetClipRect(const Rect& clipRect, bool validRect) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnCanvasChanged() override;

 protected:
  MaskableGraphic() = default;

 private:
  bool ObeysMasks() const final { return maskable; }
  void OnCullChanged() final { onCullStateChanged.InvokeGuarded(IsCulled()); }
  void JoinNearestMask();

  bool maskable = true;
  Ref<RectMask> rectMask;
  Event<bool> onCullStateChanged;
};

}  // namespace Vell::UI
