/*
 * Keeps one shared list of the living groups, which each component joins at its creation and
 * leaves at its destruction, and per group a list of its wrappers that is searched for only once.
 * A wrapper added below the object later is therefore not in that list.
 */
#include "scene/renderers/SceneRenderers.h"

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/renderers/HalcyraRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Groups : Singleton<Groups> {
  OrderedSet<Ref<SceneRenderers>> sceneRenderersList;  ///< Every live group, oldest first.
};

}  // namespace

std::vector<Ref<SceneRenderers>> SceneRenderers::Instances() { return Groups::Instance().sceneRenderersList.Keys(); }

const std::vector<Ref<HalcyraRenderer>>& SceneRenderers::Renderers() {
  // A list that was found empty still counts as found, so a group without wrappers is not searched
  // again on each call.
  if (!renderers) {
    const std::vector<HalcyraRenderer*> found = GetComponentsInChildren<HalcyraRenderer>(true);
    renderers.emplace(found.begin(), found.end());
  }
  return *renderers;
}

void SceneRenderers::OnCreate() { Groups::Instance().sceneRenderersList.insert(this); }

void SceneRenderers::OnDestroy() { Groups::Instance().sceneRenderersList.erase(this); }

void SceneRenderers::Describe(TypeBuilder<SceneRenderers>& type) {
  type.StaticProperty("Instances", &SceneRenderers::Instances).Property("Renderers", &SceneRenderers::Renderers);
}

}  // namespace Halcyra
