#pragma once

#include "engine/object/Transform.h"

namespace Halcyra {

namespace GameObjectExtensions {

/// The object's component of that class, added when missing. With a class known here, `GameObject` has its own.
Vell::Component& GetOrAddComponent(Vell::GameObject& object, const Vell::Type& type);
/// Whether the object has a component of that class, or of one derived from it.
bool HasComponent(const Vell::GameObject& object, const Vell::Type& type);

/// The nearest such component from the object upwards, on inactive objects too.
template <class T>
T* GetComponentInParentHard(const Vell::GameObject& object) {
  return object.GetComponentInParent<T>(true);
}

/// Puts the object and everything below it, inactive objects too, on that layer (0 to 31).
void SetLayerRecursively(Vell::GameObject& object, int layer);

/// Gives scripts these functions, and those for components, as members.
void Register();

}  // namespace GameObjectExtensions

/// The same, from any component of the object.
namespace ComponentExtensions {

/// The component of that class on the component's object, added when missing.
Vell::Component& GetOrAddComponent(const Vell::Component& component, const Vell::Type& type);
/// Whether the component's object has a component of that class, or of one derived from it.
bool HasComponent(const Vell::Component& component, const Vell::Type& type);

template <class T>
T& GetOrAddComponent(const Vell::Component& component) {
  return component.GetGameObject().GetOrAddComponent<T>();
}

/// A component that this adds is never saved or unloaded.
template <class T>
T& GetOrAddComponentDontSave(const Vell::Component& component) {
  if (T* existing = component.GetComponent<T>()) return *existing;
  return component.GetGameObject().AddComponent<T>(
      [](T& added) { added.SetHideFlags(Vell::HideFlags::DontSave | Vell::HideFlags::DontUnload); });
}

template <class T>
T* GetComponentInParentHard(const Vell::Component& component) {
  return component.GetComponentInParent<T>(true);
}

}  // namespace ComponentExtensions

}  // namespace Halcyra
