#pragma once

#include <optional>
#include <string>

#include "engine/base/Rect.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// An older, standalone scene window: "场景", centred and 700 by 300, with a scene name and "打开场景", which loads it
/// through the developer bundle loader. Nothing hosts it by itself: a component that wants it calls `ShowGUI` to
/// show or hide it and `OnGUI` in its GUI pass.
class SceneRuntimeGUI {
 public:
  static void Describe(Vell::TypeBuilder<SceneRuntimeGUI>& type);

  /// Starts the bundle loader at the first call, and shows or hides the window.
  void ShowGUI();
  /// Draws the window, while it is shown, and lays the input blocker under it.
  void OnGUI();
  /// The window's contents.
  void ShowLoginWindow(int windowid);
  void OpenScene();

  Vell::Rect windowRect;                 ///< Where the window was last drawn, in GUI pixels.
  std::optional<std::string> sceneName;  ///< None until the field is edited.
  bool isShowScene = false;              ///< Whether the window shows; `ShowGUI` flips it.
  bool isInited = false;                 ///< The bundle loader has been started.
};

}  // namespace Halcyra
