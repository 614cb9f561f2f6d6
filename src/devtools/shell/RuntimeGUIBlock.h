#pragma once

#include "engine/base/Rect.h"
#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
template <class T>
class TypeBuilder;
namespace UI {
class RectTransform;
}
}  // namespace Vell

namespace Halcyra {

/// The UI rectangle laid under the open developer window, so that touches on it do not reach the game's UI. It is the
/// start-up scene's "GameRoot/UILayer/RuntimeGUIBlock"; without that object it does nothing.
class RuntimeGUIBlock {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeGUIBlock>& type);

  /// Finds the scene's blocker, which is shown only while the developer GUI is open.
  void Init();
  /// Covers a GUI rectangle, whose y runs down, at the GUI's scale.
  void ShowRect(const Vell::Rect& rect, float scale);
  /// Takes the blocker away, so that touches reach the game again.
  void HideRect();
  /// Changes the blocker's active state only when it differs.
  void SetBlockActive(bool isActive);

 private:
  Vell::Ref<Vell::GameObject> gameObject;
  Vell::Ref<Vell::UI::RectTransform> Block;
  bool isCanActiveBlock = false;
  bool activeState = false;
};

}  // namespace Halcyra
