#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/object/DescribeSearches.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"

namespace Vell {
namespace {

/// Snapshots of component lists, nested as the callbacks nest, so that a warm walk allocates nothing.
struct Snapshots : Singleton<Snapshots> {
  /// Visits what `collect` appends.
  static void Walk(FunctionRef<void(std::vector<Component*>&)> collect, FunctionRef<void(Component&)> visit) {
    std::vector<Component*>& stack = Instance().stack;
    const size_t first = stack.size();
    collect(stack);
    for (size_t i = first, end = stack.size(); i < end; ++i) {
      if (!stack[i]->IsDestroyed()) Guarded([&] { visit(*stack[i]); });
    }
    stack.resize(first);
  }

  std::vector<Component*> stack;
};

GameObject* FindActive(std::span<Transform* const> nodes, FunctionRef<GameObject*(GameObject&)> match) {
  for (Transform* node : nodes) {
    if (!node->GetGameObject().ActiveInHierarchy()) continue;
    if (GameObject* found = match(node->GetGameObject())) return found;
    if (GameObject* found = FindActive(node->Children(), match)) return found;
  }
  return nullptr;
}

GameObject* FindInScenes(FunctionRef<GameObject*(GameObject&)> match) {
  for (const auto& scene : SceneManager::Scenes()) {
    if (GameObject* found = FindActive(scene->Roots(), match)) return found;
  }
  return FindActive(SceneManager::PersistentScene().Roots(), match);
}

GameObject* FollowActivePath(GameObject& start, std::string_view path) {
  const size_t slash = path.find('/');
  if (!start.ActiveSelf() || start.Name() != path.substr(0, slash)) return nullptr;
  if (slash == std::string_view::npos) return &start;
  for (Transform* child : start.GetTransform().Children()) {
    if (GameObject* found = FollowActivePath(child->GetGameObject(), path.substr(slash + 1))) return found;
  }
  return nullptr;
}

/// In a template nothing is active, so there an object counts by its own switch.
bool CountsAsActive(const GameObject& object) {
  return object.IsTemplate() ? object.ActiveSelf() : object.ActiveInHierarchy();
}

}  // namespace

GameObject::GameObject(std::string name, AsTemplate) {
  SetName(std::move(name));
  transform = Create<Transform>().Get();
  transform->gameObject = this;
  components.push_back(transform);
}

GameObject::GameObject(std::string name, Transform* parent) : GameObject(std::move(name), AsTemplate()) {
  FinishConstruction<GameObject>();
  transform->Link(parent, parent ? parent->GetGameObject().scene : SceneManager::ActiveScene().get());
  UpdateActivity();
  if (parent) parent->AnnounceChildrenChange();
}

GameObject* GameObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  if (fromRoot) path.remove_prefix(1);
  return FindInScenes([&](GameObject& object) {
    return fromRoot && object.transform->Parent() ? nullptr : FollowActivePath(object, path);
  });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindInScenes([&](GameObject& object) { return object.tag == tag ? &object : nullptr; });
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) UpdateActivity();
}

void GameObject::UpdateActivity() {
  Snapshots::Walk([this](std::vector<Component*>& changed) { CollectActivityChanges(changed); },
                  [](Component& component) { component.UpdateLifeCycle(); });
}

void GameObject::CollectActivityChanges(std::vector<Component*>& changed) {
  const Transform* parent = transform->Parent();
  const bool active = scene && activeSelf && !IsDying() && (!parent || parent->GetGameObject().activeInHierarchy);
  if (std::exchange(activeInHierarchy, active) == active) return;
  changed.insert(changed.end(), components.begin(), components.end());
  for (Transform* child : transform->Children()) child->GetGameObject().CollectActivityChanges(changed);
}

void GameObject::SetLayer(int value) {
  if (value < 0 || value >= Layers::count) throw Error("Layer {} of \"{}\" is not from 0 to 31", value, Name());
  if (std::exchange(layer, value) == value || !activeInHierarchy) return;
  ForEachComponent([](Component& component) {
    if (component.IsCreated()) component.OnLayerChanged();
  });
}

void GameObject::SetScene(Scene* value) {
  if (std::exchange(scene, value) == value) return;
  for (Transform* child : transform->Children()) child->GetGameObject().SetScene(value);
}

void GameObject::DontDestroyOnLoad() { transform->Root().GetGameObject().MoveToScene(SceneManager::PersistentScene()); }

void GameObject::MoveToScene(Scene& target) {
  if (IsTemplate() || !target.IsValid()) throw Error("\"{}\" cannot move to the scene \"{}\"", Name(), target.Name());
  transform->SetParent(nullptr);
  if (scene == &target || IsDying()) return;
  transform->Unlink();
  transform->Link(nullptr, &target);
}

Component& GameObject::AddComponent(const Type& type) {
  if (!type.IsA(TypeOf<Component>())) throw Error("{} is no component", type.FullName());
  return Attach(static_cast<Component&>(CreateObject(type)));
}

Component& GameObject::Attach(Component& component) {
  Component& attached = AttachDormant(component);
  attached.UpdateLifeCycle();
  return attached;
}

Component& GameObject::AttachDormant(Component& component) {
  auto* newTransform = dynamic_cast<Transform*>(&component);
  if (IsDying() || (newTransform && transform->GetType().IsA(component.GetType()))) {
    DestroyImmediate(component);
    if (IsDying()) throw Error("\"{}\" is being destroyed and takes no new component", Name());
    return *transform;
  }

  component.gameObject = this;
  AddHooks(component.hooks);
  if (newTransform) {
    Transform& old = *std::exchange(transform, newTransform);
    components.front() = newTransform;
    newTransform->TakePlaceOf(old);
    return component;
  }
  for (const Type::Ancestor& ancestor : component.GetType().Lineage()) {
    for (const Type* required : ancestor.type->Description().requiredComponents) {
      if (!GetComponent(*required) && !component.GetType().IsA(*required)) AddComponent(*required);
    }
  }
  components.push_back(&component);
  return component;
}

void GameObject::Detach(Component& component) {
  std::erase(components, &component);
  hooks = 0;
  for (const Component* each : components) hooks |= each->hooks;
  AddHooks(0);
}

void GameObject::AddHooks(uint16_t more) {
  hooks |= more;
  if (transform) transform->SetHearsChanges(AnyOverrides(Hook::TransformChanged));
}

void GameObject::VisitGuarded(const Type& type, FunctionRef<void(Component&)> visit) const {
  const auto collect = [&](std::vector<Component*>& found) {
    for (Component* component : components) {
      if (component->GetType().IsA(type)) found.push_back(component);
    }
  };
  Snapshots::Walk(collect, visit);
}

void GameObject::Raise(Hook hook, void (Component::*callback)()) const {
  if (!AnyOverrides(hook)) return;
  ForEachComponent([&](Component& component) {
    if (component.IsActiveAndEnabled() && component.Overrides(hook)) (component.*callback)();
  });
}

Component* GameObject::GetComponent(const Type& type) const {
  for (Component* component : components) {
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

Component& GameObject::RequireComponent(const Type& type) const {
  Component* component = GetComponent(type);
  if (!component) throw Error("\"{}\" has no {}", transform->Path(), type.Name());
  return *component;
}

Component* GameObject::SearchChildren(const Type& type, bool includeInactive,
                                      FunctionRef<bool(Component&)> visit) const {
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    if (component->GetType().IsA(type) && visit(*component)) return component;
  }
  for (size_t i = 0; i < transform->children.size(); ++i) {
    const GameObject& child = transform->children[i]->GetGameObject();
    if (!includeInactive && !CountsAsActive(child)) continue;
    if (Component* found = child.SearchChildren(type, includeInactive, visit)) return found;
  }
  return nullptr;
}

Component* GameObject::GetComponentInChildren(const Type& type, bool includeInactive) const {
  return SearchChildren(type, includeInactive, [](Component&) { return true; });
}

Component* GameObject::GetComponentInParent(const Type& type, bool includeInactive) const {
  for (const Transform* node = transform; node; node = node->Parent()) {
    if (!includeInactive && !CountsAsActive(node->GetGameObject())) continue;
    if (Component* found = node->GetGameObject().GetComponent(type)) return found;
  }
  return nullptr;
}

void GameObject::EndLifeCycles() {
  ForEachComponent([](Component& component) { component.EndLifeCycle(); });
  Snapshots::Walk(
      [this](std::vector<Component*>& nodes) { std::ranges::copy(transform->children, back_inserter(nodes)); },
      [this](Component& child) {
        if (child.GetTransform().Parent() == transform) child.GetGameObject().EndLifeCycles();
      });
}

void GameObject::Dispose() {
  // The whole tree hears of its end while all of it is still there.
  UpdateActivity();
  if (!transform->ended) EndLifeCycles();

  while (!transform->children.empty()) {
    Transform* child = transform->children.back();
    DestroyImmediate(child->GetGameObject());
    if (child->parent == transform) child->Unlink();  // Its own destruction is what led here.
  }
  for (size_t i = components.size(); i-- > 1;) {
    if (i < components.size()) DestroyImmediate(components[i]);
  }

  const Transform* parent = transform->parent;
  transform->Unlink();
  scene = nullptr;
  DestroyImmediate(transform);
  components.clear();
  if (parent) parent->AnnounceChildrenChange();
}

bool GameObject::IsUnusedAsset() const { return IsTemplate() && !transform->Parent() && !TreeHasHandles(); }

bool GameObject::TreeHasHandles() const {
  return HasHandles() || std::ranges::any_of(components, [](Component* each) { return each->Cell()->holders > 1; }) ||
         std::ranges::any_of(transform->children,
                             [](Transform* each) { return each->GetGameObject().TreeHasHandles(); });
}

void GameObject::Describe(TypeBuilder<GameObject>& type) {
  type.Constructor<std::string, Transform*>("New Game Object", nullptr)
      .Static("Find", &GameObject::Find)
      .Static("FindWithTag", &GameObject::FindWithTag)
      // The object itself, so that code written for components also works on a game object.
      .Property("GameObject", [](GameObject& object) { return &object; })
      .Property("Transform", &GameObject::GetTransform)
      // The scene that the object's tree belongs to; nil for a template, which is in none.
      .Property("Scene", [](GameObject& object) { return object.scene ? object.scene->shared_from_this() : nullptr; })
      .Property("ActiveSelf", &GameObject::ActiveSelf)
      .Property("ActiveInHierarchy", &GameObject::ActiveInHierarchy)
      .Property("Layer", &GameObject::Layer, &GameObject::SetLayer)
      .Property("Tag", &GameObject::Tag, &GameObject::SetTag)
      .Property("IsStatic", &GameObject::IsStatic, &GameObject::SetStatic)
      .Method("SetActive", &GameObject::SetActive)
      .Method("DontDestroyOnLoad", &GameObject::DontDestroyOnLoad)
      .Method("AddComponent", [](GameObject& object, const Type& kind) { return &object.AddComponent(kind); });
  DescribeSearches<GameObject>::Into(type);
}

}  // namespace Vell
