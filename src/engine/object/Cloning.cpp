/*
 * Copies a game object with its components and children in two passes. The first creates the whole
 * tree and notes which copy belongs to which original; the second copies the fields with that map
 * at hand. CloneAsTemplate ends there, while CloneInto puts the copy in its place in a scene and
 * wakes it last. InstantiateBelow accepts an object or one of its components and returns the
 * corresponding one of the copy.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Stored.h"
#include "engine/reflect/TypeDescription.h"

namespace Vell {
namespace {

/// The component of the copy that corresponds to one of the original: the same class, and as many of it before.
Component* Counterpart(const Component& original, const GameObject& copy) {
  const auto sameClass = [&](const Component* each) { return &each->GetType() == &original.GetType(); };
  const auto siblings = original.GetGameObject().Components();
  // For the second A in the components A, B, A this is 1: the first A of the copy brings it to 0,
  // B does not count, and the next A is returned.
  auto earlier = std::count_if(siblings.begin(), std::ranges::find(siblings, &original), sameClass);
  for (Component* candidate : copy.Components()) {
    if (sameClass(candidate) && earlier-- == 0) return candidate;
  }
  return nullptr;
}

}  // namespace

GameObject& GameObject::CopyStructure(Transform* parent, std::vector<std::pair<Component*, Component*>>& pairs,
                                      CloneMap& map) const {
  GameObject& copy = *Create<GameObject>(Name(), AsTemplate());
  copy.tag = tag;
  copy.layer = layer;
  copy.activeSelf = activeSelf;
  copy.isStatic = isStatic;
  copy.transform->Link(parent, nullptr);
  map.Add(*this, copy);

  for (Component* original : components) {
    const Type& type = original->GetType();
    Component* twin = copy.transform;
    // A new object already has a transform, so that one is paired with the original's; another is
    // added only where the original's is of a different class.
    if (original == transform) {
      if (&type != &twin->GetType()) twin = &copy.AddComponent(type);
    } else if (original->HasHideFlag(HideFlags::DontSave)) {
      continue;
    } else if (!type.Description().createObject) {
      Log::Error("The copy of \"{}\" lacks its {}, which is not registered", Name(), type.FullName());
      continue;
    } else {
      twin = copy.components.emplace_back(static_cast<Component*>(&CreateObject(type)));
      // The component is put in the list directly, so its link to the object and its hooks have to
      // be set here.
      twin->gameObject = &copy;
      copy.AddHooks(twin->hooks);
    }
    pairs.emplace_back(original, twin);
    map.Add(*original, *twin);
  }

  for (const Transform* child : transform->Children()) {
    const GameObject& object = child->GetGameObject();
    if (!object.HasHideFlag(HideFlags::DontSave)) object.CopyStructure(copy.transform, pairs, map);
  }
  return copy;
}

GameObject& GameObject::CloneAsTemplate() const {
  std::vector<std::pair<Component*, Component*>> pairs;
  CloneMap map;
  GameObject& copy = CopyStructure(nullptr, pairs, map);
  // The fields wait until the map holds the whole tree, because a component may refer to one that
  // is created after it.
  for (const auto& [original, twin] : pairs) {
    // A cast to void* gives the start of the complete object, whichever base class the pointer
    // had.
    CloneFields(original->GetType(), dynamic_cast<void*>(original), dynamic_cast<void*>(twin), map);
  }
  // A loop of its own, so that a component which looks at another one here finds its fields
  // already copied.
  for (const auto& pair : pairs) Guarded([&] { pair.second->OnLoaded(); });
  return copy;
}

GameObject& GameObject::CloneInto(Transform* parent, bool keepWorldPlacement,
                                  FunctionRef<void(GameObject&)> place) const {
  if (parent && parent->GetGameObject().IsDying()) throw Error("\"{}\" is being destroyed", parent->Name());
  GameObject& copy = CloneAsTemplate();
  copy.SetName(Name() + "(Clone)");
  // Without a parent the copy goes to the active scene, whichever scene the original is in.
  copy.transform->Link(parent, parent ? parent->GetGameObject().scene : SceneManager::ActiveScene().get());
  if (keepWorldPlacement)
    copy.transform->PlaceInWorld(transform->Position(), transform->Rotation(), transform->LossyScale());
  copy.transform->OnPlacedInTree(keepWorldPlacement);
  // The caller gets the copy before UpdateActivity can raise its first callbacks, so
  // InstantiateBelow has its result even if one of them destroys the copy.
  place(copy);
  copy.UpdateActivity();
  if (parent) parent->AnnounceChildrenChange();
  return copy;
}

// The copy has no parent, so the local placement of an original that has one would put it
// elsewhere. For an original at the top, local and world placement are the same.
Ref<Object> GameObject::Clone() const { return InstantiateBelow(*this, nullptr, transform->Parent() != nullptr); }

Ref<Object> InstantiateBelow(const Object& original, Transform* parent, bool keepWorldPlacement) {
  const auto* component = dynamic_cast<const Component*>(&original);
  const GameObject* tree = component ? &component->GetGameObject() : dynamic_cast<const GameObject*>(&original);
  if (!tree) throw Error("{} cannot have a parent", original.ToString());

  Ref<Object> result;
  tree->CloneInto(parent, keepWorldPlacement, [&](GameObject& copy) {
    result = component ? static_cast<Object*>(Counterpart(*component, copy)) : &copy;
  });
  return result;
}

}  // namespace Vell
