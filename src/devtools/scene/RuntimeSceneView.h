#pragma once

#include <string>

#include "devtools/shell/RuntimeViews.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The window "场景编辑": enters a scene of the development server, or places one instance of an object template of
/// one of its bundles in the scene, through the developer bundle loader. Half a second after a scene has loaded, the
/// loader gives its object "Main" the scene test driver.
class RuntimeSceneView final : public RuntimeBaseView {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeSceneView>& type);

  RuntimeSceneView() : RuntimeBaseView(RuntimeViewName::SCENE_EDIT) {}

  /// Starts the bundle loader at the first opening only.
  void OpenCallback() override;
  void OnReapintWindow(int windowid) override;

  /// What "进入场景" does: closes the window, then loads the scene.
  void EnterScene();
  /// What "加载对象" does: places one instance of the template, when it loads, and sorts its effects.
  void LoadObject();

  std::string sceneName = "F1_BS_BaoFengTa_Main";  ///< The scene that "进入场景" loads.
  std::string bundleName;                          ///< The object template's bundle.
  std::string asssetName;                          ///< The object template's name in it.
  bool isInited = false;                           ///< The bundle loader has been started.
};

}  // namespace Halcyra
