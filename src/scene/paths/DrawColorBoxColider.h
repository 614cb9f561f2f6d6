#pragma once

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Marks a box for the authors of a walk grid. In the running game it removes itself.
class DrawColorBoxColider final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DrawColorBoxColider>& type);

 private:
  void OnCreate() override { Vell::Destroy(this); }

  int layer = 0;                           ///< The walk grid layer that the box marks, for the authoring tools.
  Vell::Color color = Vell::Color::Black;  ///< The colour the tools draw the box in.
};

}  // namespace Halcyra
