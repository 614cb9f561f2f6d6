/*
 * Finds, adds and layers components by a class known only at run time. The component versions
 * forward to the owning object, so both sides share one rule for what counts as present.
 * `Register` then offers them to scripts as members of `GameObject` and `Component`.
 */
#include "core/extensions/GameObjectExtensions.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Component& GameObjectExtensions::GetOrAddComponent(GameObject& object, const Type& type) {
  Component* existing = object.GetComponent(type);
  // Adds only when the lookup finds nothing, so a second call with the same class gives the first
  // call's component.
  return existing ? *existing : object.AddComponent(type);
}

bool GameObjectExtensions::HasComponent(const GameObject& object, const Type& type) {
  return object.GetComponent(type) != nullptr;
}

void GameObjectExtensions::SetLayerRecursively(GameObject& object, int layer) {
  object.SetLayer(layer);
  // By index, because a component may change the tree when it hears of its new layer.
  for (int index = 0; index < object.GetTransform().ChildCount(); ++index) {
    SetLayerRecursively(object.GetTransform().GetChild(index).GetGameObject(), layer);
  }
}

Component& ComponentExtensions::GetOrAddComponent(const Component& component, const Type& type) {
  return GameObjectExtensions::GetOrAddComponent(component.GetGameObject(), type);
}

bool ComponentExtensions::HasComponent(const Component& component, const Type& type) {
  return GameObjectExtensions::HasComponent(component.GetGameObject(), type);
}

void GameObjectExtensions::Register() {
  TypeBuilder<GameObject>()
      .Method("GetOrAddComponent", &GetOrAddComponent)
      .Method("HasComponent", &HasComponent)
      .Method("SetLayerRecursively", &SetLayerRecursively);
  // The cast picks the overload that takes a `Type`, since a template shares its name;
  // `HasComponent` has a single form and needs none.
  TypeBuilder<Component>()
      .Method("GetOrAddComponent",
              static_cast<Component& (*)(const Component&, const Type&)>(&ComponentExtensions::GetOrAddComponent))
      .Method("HasComponent", &ComponentExtensions::HasComponent);
}

}  // namespace Halcyra
