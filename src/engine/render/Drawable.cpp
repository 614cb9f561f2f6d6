/*
 * Changes the scene's list only when the flag changes, so nothing is listed twice, and tolerates a
 * missing scene on leaving.
 */
#include "engine/render/Drawable.h"

#include "engine/render/pass/RenderScene.h"

namespace Vell {

void Drawable::SetDrawn(bool value) {
  if (std::exchange(drawn, value) == value) return;
  if (value) {
    RenderScene::Instance().drawables.push_back(this);
  } else if (RenderScene* scene = RenderScene::Existing()) {
    std::erase(scene->drawables, this);
  }
}

}  // namespace Vell
