#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"

namespace Vell {

class CloneMap;
class Scene;

/// A named node of a scene or a template, with a transform and any other components.
/// Searches give plain pointers, null for none, which stay valid until the frame ends: keep a `Ref`.
class GameObject final : public Object {
 public:
  static void Describe(TypeBuilder<GameObject>& type);

  /// Marks the constructor of an object that is in no scene.
  struct AsTemplate {};

  /// An active object of the active scene: `Create<GameObject>("Hero")`. Below a parent it is wherever the parent is.
  explicit GameObject(std::string name = "New Game Object", Transform* parent = nullptr);
  /// The root of a template. Nothing in a template is ever active, so its components get no callbacks.
  GameObject(std::string name, AsTemplate);

  /// The first active object with that name, or at the end of that path; a leading "/" starts at the roots.
  static GameObject* Find(std::string_view path);
  /// The first active object with that tag; null when none has it.
  static GameObject* FindWithTag(std::string_view tag);

  /// The object's transform, which every object has from its start to its end.
  Transform& GetTransform() const { return *transform; }
  /// Null for a template.
  Scene* GetScene() const { return scene; }
  bool IsTemplate() const { return scene == nullptr; }

  /// Whether the object itself is switched on, whatever its parents are.
  bool ActiveSelf() const { return activeSelf; }
  /// Whether the object and all its parents are on, so that its components get callbacks.
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// Switches the object on or off; its components are enabled or disabled before this returns.
  void SetActive(bool active);

  /// From 0 to 31; any other is an error.
  int Layer() const { return layer; }
  void SetLayer(int value);
  /// A label that `FindWithTag` searches by; empty for none.
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// Whether the object is promised never to move.
  bool IsStatic() const { return isStatic; }
  void SetStatic(bool value) { isStatic = value; }

  /// Moves the object's whole tree to where scene loads do not reach it.
  void DontDestroyOnLoad();
  /// Makes the object a root of that scene.
  void MoveToScene(Scene& target);

  /// Adds a component; on an active object `OnCreate` and `OnEnable` have run when this returns.
  /// A class derived from `Transform` takes the transform's place, and its handles.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(Attach(*Create<T>()));
  }
  /// The same, with a chance to set fields before `OnCreate`.
  template <class T, class Prepare>
  T& AddComponent(const Prepare& prepare) {
    T& component = static_cast<T&>(AttachDormant(*Create<T>()));
    prepare(component);
    component.UpdateLifeCycle();
    return component;
  }
  /// Adds a component of a class named at run time. A class derived from `Transform` takes the transform's place.
  Component& AddComponent(const Type& type);

  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  /// In the order added, the transform first. Any callback may change it: `ForEachComponent` is safe against that.
  std::span<Component* const> Components() const { return components; }

  /// Calls `visit` for each component that is a `T`, logging what it throws. `T` may be any interface, here and below.
  template <class T = Component, class Visit>
  void ForEachComponent(const Visit& visit) const {
    VisitGuarded(TypeOf<T>(), [&](Component& component) { visit(*Cast<T>(&component)); });
  }
  /// Raises a callback on the active and enabled components that override it.
  void Raise(Hook hook, void (Component::*callback)()) const;
  bool AnyOverrides(Hook hook) const { return (hooks >> static_cast<int>(hook)) & 1; }

  Component* GetComponent(const Type& type) const;
  /// This object first, then depth first. Disabled components count; inactive descendants only when asked for.
  Component* GetComponentInChildren(const Type& type, bool includeInactive = false) const;
  /// This object first, then upwards.
  Component* GetComponentInParent(const Type& type, bool includeInactive = false) const;
  /// Visits in the order of `GetComponentInChildren` until `visit` answers true, and returns that component.
  Component* SearchChildren(const Type& type, bool includeInactive, FunctionRef<bool(Component&)> visit) const;

  template <class T>
  T* GetComponent() const {
    return Cast<T>(GetComponent(TypeOf<T>()));
  }
  /// Throws, naming the object and the class, when there is none.
  template <class T>
  T& RequireComponent() const {
    return *Cast<T>(&RequireComponent(TypeOf<T>()));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T& component) { found.push_back(&component); });
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return Cast<T>(GetComponentInChildren(TypeOf<T>(), includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    SearchChildren(TypeOf<T>(), includeInactive, [&](Component& component) {
      found.push_back(Cast<T>(&component));
      return false;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return Cast<T>(GetComponentInParent(TypeOf<T>(), includeInactive));
  }

  /// A copy of the tree in no scene, under the same name.
  GameObject& CloneAsTemplate() const;
  /// A copy of the tree below `parent`, or among the active scene's roots. `place` runs before any callback.
  GameObject& CloneInto(Transform* parent, bool keepWorldPlacement, FunctionRef<void(GameObject&)> place) const;

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateReader;
  friend class Transform;

  template <class T>
  static T* Cast(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  void Dispose() override;
  Ref<Object> Clone() const override;
  bool IsUnusedAsset() const override;
  bool TreeHasHandles() const;
  void EndLifeCycles();

  Component& RequireComponent(const Type& type) const;
  void VisitGuarded(const Type& type, FunctionRef<void(Component&)> visit) const;
  Component& Attach(Component& component);
  Component& AttachDormant(Component& component);
  void Detach(Component& component);
  /// Takes in the hooks of a new component, and tells the transform whether any hears its changes.
  void AddHooks(uint16_t more);
  /// A copy of the tree without its stored fields. Lists each original component with its copy.
  GameObject& CopyStructure(Transform* parent, std::vector<std::pair<Component*, Component*>>& pairs,
                            CloneMap& map) const;

  /// Puts the tree in a scene, or in none, without any callback.
  void SetScene(Scene* value);
  /// Brings the tree's activity in line with its parent's, then raises the callbacks.
  void UpdateActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);

  Transform* transform = nullptr;
  Scene* scene = nullptr;
  std::vector<Component*> components;
  std::string tag = "Untagged";
  int layer = 0;
  uint16_t hooks = 0;  ///< Those of all its components.
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isStatic = false;
};

/// Copies a game object, or a component's and gives the copied component, below a parent, or at the top of the active
/// scene for none. It keeps its local placement, or with `keepWorldPlacement` where it is in the world.
Ref<Object> InstantiateBelow(const Object& original, Transform* parent, bool keepWorldPlacement);

/// Copies a game object, or a component's, below a parent. By default it keeps its local placement.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent, bool keepWorldPlacement = false) {
  return Ref<T>::FromCell(InstantiateBelow(*original, parent, keepWorldPlacement).Cell());
}

/// Every component of a class on active objects of the loaded scenes.
template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> found;
  ForEachObject(TypeOf<T>(), [&](Object& object) {
    if (static_cast<T&>(object).GetGameObject().ActiveInHierarchy()) found.push_back(static_cast<T*>(&object));
  });
  return found;
}

inline Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}
template <class T>
T& Component::RequireComponent() const {
  return gameObject->RequireComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Vell
