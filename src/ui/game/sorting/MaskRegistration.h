#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class Component;
namespace UI {
class RectMask;
}
}  // namespace Vell

namespace Halcyra {

/// The rectangular clipping mask that a clippable component, one that is not a graphic, has registered with.
class MaskRegistration {
 public:
  /// Registers with the nearest running mask on the component's object or above it, past any canvas, and leaves
  /// the one it had when that differs. With none there, it only leaves.
  void Follow(Vell::Component& clippable);
  /// Leaves the mask it is registered with, which tells the component that it is no longer clipped.
  void Leave(Vell::Component& clippable);
  Vell::UI::RectMask* Mask() const;

 private:
  Vell::Ref<Vell::UI::RectMask> lastMask;
};

}  // namespace Halcyra
