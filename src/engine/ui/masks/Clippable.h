#pragma once

#include "engine/base/Rect.h"

namespace Vell::UI {

/// A component that a rectangular mask can clip.
class Clippable {
 public:
  /// The rectangle is in the root canvas's space; it is empty when the masks leave nothing. Not valid means unclipped.
  virtual void SetClipRect(const Rect& clipRect, bool validRect) = 0;

 protected:
  ~Clippable() = default;
};

}  // namespace Vell::UI
