/*
 * Wakes and tears down a scene's trees as a whole, allowing for callbacks that change the scene
 * meanwhile.
 */
#include "engine/object/Scene.h"

#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> objects;
  for (const Transform* root : roots) objects.push_back(&root->GetGameObject());
  return objects;
}

void Scene::Adopt(std::span<const Ref<GameObject>> trees) {
  std::vector<Component*> woken;
  for (const Ref<GameObject>& tree : trees) {
    if (!tree) continue;
    tree->GetTransform().Link(nullptr, this);
    tree->CollectActivityChanges(woken);
  }
  // Set before the first callback, so that components already see their scene as loaded when they
  // wake.
  loaded = true;
  for (Component* component : woken) component->UpdateLifeCycle();
}

void Scene::Unload() {
  // Oldest first. Their callbacks may add further roots.
  while (!roots.empty()) {
    for (GameObject* root : RootObjects()) {
      // An earlier callback may have moved this root to another scene, where it should live on.
      // One already destroyed still has valid memory, and `DestroyImmediate` ignores it.
      if (root->GetScene() == this) DestroyImmediate(root);
    }
  }
  valid = loaded = false;
}

void Scene::Describe(TypeBuilder<Scene>& type) {
  type.Property("Name", &Scene::Name)
      .Property("Path", &Scene::Path)
      .Property("IsValid", &Scene::IsValid)
      .Property("IsLoaded", &Scene::IsLoaded)
      .Method("RootObjects", &Scene::RootObjects);
}

}  // namespace Vell
