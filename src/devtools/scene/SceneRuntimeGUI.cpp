/*
 * Draws a small developer window that takes a scene name and hands it to the shared resource
 * manager to load. ShowGUI has to run first: it starts that manager and flips the flag without
 * which OnGUI returns at once. A shown pass draws the contents through a callback and then passes
 * the resulting rectangle to the shared blocker.
 */
#include "devtools/scene/SceneRuntimeGUI.h"

#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/shell/RuntimeGUIBlock.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

void SceneRuntimeGUI::ShowGUI() {
  if (!isInited) {
    isInited = true;
    RuntimeGUIResMgr::Instance().Startup();
  }
  isShowScene = !isShowScene;
}

void SceneRuntimeGUI::OnGUI() {
  if (!isShowScene) return;
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // Worked out anew from the screen size on each shown pass: at 1280 x 720 the corner is (290,
  // 210).
  windowRect =
      Gui::Window(0, {(width - 700) / 2, (height - 300) / 2, 700, 300}, "场景", [this] { ShowLoginWindow(0); });
  RuntimeGUIMgr::Instance().GetGUIBlock().ShowRect(windowRect, 1);
}

void SceneRuntimeGUI::ShowLoginWindow(int /*windowid*/) {
  GuiLayout::Space(15);
  GuiLayout::Horizontal([this] {
    // The text is stored before the button is tested, so a click opens the name as it stands in
    // this pass.
    sceneName = GuiLayout::TextField(sceneName.value_or(""), {.width = 400});
    if (GuiLayout::Button("打开场景")) OpenScene();
  });
}

void SceneRuntimeGUI::OpenScene() {
  // A name that was never entered loads nothing.
  if (sceneName) RuntimeGUIResMgr::Instance().LoadScene(*sceneName);
}

void SceneRuntimeGUI::Describe(TypeBuilder<SceneRuntimeGUI>& type) {
  type.Constructor<>()
      .Property("windowRect", &SceneRuntimeGUI::windowRect)
      .Property("isShowScene", &SceneRuntimeGUI::isShowScene)
      .Property("isInited", &SceneRuntimeGUI::isInited)
      .Method("ShowGUI", &SceneRuntimeGUI::ShowGUI)
      .Method("OnGUI", &SceneRuntimeGUI::OnGUI)
      .Method("ShowLoginWindow", &SceneRuntimeGUI::ShowLoginWindow)
      .Method("OpenScene", &SceneRuntimeGUI::OpenScene);
}

}  // namespace Halcyra
