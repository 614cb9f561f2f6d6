/*
 * Draws two rows of input, one to enter a scene and one to place an object, and passes both
 * requests to the developer bundle loader. The text fields write straight into the public members,
 * which the buttons then read, so code that sets a member changes what the next press does.
 */
#include "devtools/scene/RuntimeSceneView.h"

#include "devtools/login/RuntimeGUIResMgr.h"
#include "engine/gui/GuiLayout.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/ordering/EffectOrderGroup.h"

namespace Halcyra {

using namespace Vell;

void RuntimeSceneView::OpenCallback() {
  // The flag belongs to this view, so closing and reopening the window does not start the loader
  // again.
  if (isInited) return;
  isInited = true;
  RuntimeGUIResMgr::Instance().Startup();
}

void RuntimeSceneView::EnterScene() {
  Close();
  RuntimeGUIResMgr::Instance().LoadScene(sceneName);
}

void RuntimeSceneView::LoadObject() {
  const Ref<GameObject> prefab = RuntimeGUIResMgr::Instance().LoadPrefab(bundleName, asssetName);
  // Without a template there is nothing to copy, and the scene stays as it is.
  if (!prefab) return;
  const Ref<GameObject> placed = Instantiate(prefab, nullptr);
  // Works on the placed instance, so it must follow Instantiate; the template itself is not
  // touched.
  EffectOrderGroup::RefreshRenderOrder(placed.Get());
}

void RuntimeSceneView::OnReapintWindow(int /*windowid*/) {
  GuiLayout::Horizontal([this] {
    sceneName = GuiLayout::TextField(sceneName, {.width = 400});
    if (GuiLayout::Button("进入场景")) EnterScene();
  });
  GuiLayout::Horizontal([this] {
    bundleName = GuiLayout::TextField(bundleName, {.width = 250});
    asssetName = GuiLayout::TextField(asssetName, {.width = 250});
    if (GuiLayout::Button("加载对象")) LoadObject();
  });
}

void RuntimeSceneView::Describe(TypeBuilder<RuntimeSceneView>& type) {
  type.Property("sceneName", &RuntimeSceneView::sceneName)
      .Property("bundleName", &RuntimeSceneView::bundleName)
      .Property("asssetName", &RuntimeSceneView::asssetName)
      .Property("isInited", &RuntimeSceneView::isInited)
      .Method("OpenCallback", &RuntimeSceneView::OpenCallback)
      .Method("OnReapintWindow", &RuntimeSceneView::OnReapintWindow);
}

}  // namespace Halcyra
