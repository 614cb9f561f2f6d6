#pragma once

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

/// Gives scripts the component searches, which game objects and components share.
template <class T>
class DescribeSearches {
 public:
  static void Into(TypeBuilder<T>& type) {
    // The first component of the object that is of that class or one derived from it; nil when there is none.
    type.Method("GetComponent", [](T& self, const Type& kind) { return Owner(self).GetComponent(kind); })
        .Method("GetComponents", &OnSelf)
        .Method("GetComponentInChildren", &FirstBelow, false)
        .Method("GetComponentsInChildren", &AllBelow, false)
        .Method("GetComponentInParent", &FirstAbove, false);
  }

 private:
  static const GameObject& Owner(const GameObject& object) { return object; }
  static const GameObject& Owner(const Component& component) { return component.GetGameObject(); }

  /// Every component of the object that is of that class or one derived from it, in the object's order.
  static std::vector<Component*> OnSelf(T& self, const Type& kind) {
    std::vector<Component*> found;
    for (Component* component : Owner(self).Components()) {
      if (component->GetType().IsA(kind)) found.push_back(component);
    }
    return found;
  }

  /// The first component of that class on the object or below it, depth first; inactive objects only when asked.
  static Component* FirstBelow(T& self, const Type& kind, bool includeInactive) {
    return Owner(self).GetComponentInChildren(kind, includeInactive);
  }

  /// Every component of that class on the object and below it, depth first; inactive objects only when asked.
  static std::vector<Component*> AllBelow(T& self, const Type& kind, bool includeInactive) {
    std::vector<Component*> found;
    Owner(self).SearchChildren(kind, includeInactive, [&](Component& component) {
      found.push_back(&component);
      return false;
    });
    return found;
  }

  /// The first component of that class on the object or on one of its parents, nearest first.
  static Component* FirstAbove(T& self, const Type& kind, bool includeInactive) {
    return Owner(self).GetComponentInParent(kind, includeInactive);
  }
};

}  // namespace Vell
