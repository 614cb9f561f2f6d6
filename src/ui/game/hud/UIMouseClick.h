#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell::UI {
class Canvas;
class RectTransform;
}  // namespace Vell::UI

namespace Halcyra {

/// Asks the scripts for a click effect whenever a press lands on the UI: a primary mouse button going down, or a first
/// touch beginning. The scripts' click-effect function gets the effect instance, the effect templates, the canvas and
/// this component's node.
class UIMouseClick final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIMouseClick>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<Vell::Ref<Vell::GameObject>> effects;  ///< The effect templates.
  Vell::Ref<Vell::GameObject> effectInstance;        ///< May be none.
  int index = 0;  ///< Kept for templates and scripts; the component itself does not read it.
  /// Kept for templates and scripts; the component itself does not read it.
  Vell::Vector3 normal_scale = Vell::Vector3::One;
  Vell::Ref<Vell::UI::RectTransform> rect;
  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Halcyra
