#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Kept for the templates that carry it. Texts and images already snap to whole pixels when they draw, so it has
/// nothing left to adjust.
class UIReAdjustLocalPosToInt final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIReAdjustLocalPosToInt>&) {}
};

}  // namespace Halcyra
