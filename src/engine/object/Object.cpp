/*
 * Gives each object its identity and passes creation, copying, search and destruction on to
 * `ObjectTable`. The constructor makes the cell that handles share and enters the object in the
 * table, so an object is owned before its derived constructors run. A clone starts as a fresh
 * object of the same type, then receives the stored fields, and only then gets `OnLoaded`.
 * `Describe` offers these functions to scripts, together with the search and placement helpers of
 * the unnamed namespace.
 */
#include "engine/object/Object.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

// Ids count up from 1, so 0 stays free for empty handles and the table can append entries in
// order. The type is a placeholder until `FinishConstruction` sets the real one, since the derived
// class is not known yet here.
ObjectCell* NewCell(Object* object) {
  static int32_t lastId = 0;
  return new ObjectCell{object, &TypeOf<Object>(), ++lastId};
}

/// Every living object of a class, in no set order. Game objects and components of inactive trees, and templates,
/// are left out; assets are in.
std::vector<Ref<Object>> FindObjectsOfType(const Type& type) {
  std::vector<Ref<Object>> found;
  ForEachObject(type, [&](Object& object) {
    const auto* component = dynamic_cast<Component*>(&object);
    const GameObject* owner = component ? &component->GetGameObject() : dynamic_cast<GameObject*>(&object);
    // An asset is neither a component nor a game object, so it has no owner and passes without an
    // activity test.
    if (!owner || owner->ActiveInHierarchy()) found.emplace_back(object);
  });
  return found;
}

/// One living object of a class, as `FindObjectsOfType` finds them; nil when there is none.
Ref<Object> FindObjectOfType(const Type& type) {
  const std::vector<Ref<Object>> found = FindObjectsOfType(type);
  return found.empty() ? nullptr : found.front();
}

/// Copies a game object to the top of the active scene, placed at a position and rotation in the world.
Ref<GameObject> InstantiateAt(GameObject& original, const Vector3& position, const Quaternion& rotation) {
  return original.CloneInto(nullptr, false,
                            [&](GameObject& copy) { copy.GetTransform().SetPositionAndRotation(position, rotation); });
}

}  // namespace

void AnyRef::Free(ObjectCell* cell) { delete cell; }

void AnyRef::ThrowMissing(const ObjectCell* cell) {
  if (!cell) throw Error("An object is needed here, but there is none");
  throw Error("The {} with id {} has been destroyed but is still used", cell->type->FullName(), cell->id);
}

Object::Object() : self(NewCell(this)) { ObjectTable::Instance().Add(*this); }

Object::~Object() {
  // `DestroyNow` and `Supersede` clear the cell before the destructor runs, so nothing is left to
  // undo. Otherwise the handles and the table would keep a pointer to freed memory.
  if (IsDestroyed()) return;
  // A derived constructor threw.
  Cell()->object = nullptr;
  ObjectTable::Instance().Replace(InstanceId(), nullptr);
}

std::string Object::ToString() const { return fmt::format("{} ({})", Name(), GetType().FullName()); }

Ref<Object> Object::Clone() const {
  Object& copy = CreateObject(GetType());
  copy.SetName(Name() + "(Clone)");
  // `dynamic_cast` to a void pointer gives the start of the most derived object, which can differ
  // from the address of its `Object` base.
  CloneFields(GetType(), dynamic_cast<const void*>(this), dynamic_cast<void*>(&copy), CloneMap());
  copy.OnLoaded();
  return copy;
}

// If this object has id 9 and `old` has id 4, entry 9 is emptied, entry 4 leads here, and the
// swapped cells give this object id 4. Handles of `old` now reach this object, while handles made
// earlier for id 9 test false.
void Object::Supersede(Object& old) {
  ObjectTable& table = ObjectTable::Instance();
  table.Replace(InstanceId(), nullptr);
  table.Replace(old.InstanceId(), this);
  std::swap(self, old.self);
  // The cells changed places but each type must stay with its object, so the types are swapped
  // back.
  std::swap(Cell()->type, old.Cell()->type);
  Cell()->object = this;
  old.Cell()->object = nullptr;
  // `old` skips `Dispose`; only its destructor still runs, at the next `DeleteDestroyed`.
  table.Bury(old);
}

void Destroy(const Ref<Object>& object, float delay) {
  if (object) ObjectTable::Instance().DestroyLater(*object, delay);
}

void DestroyImmediate(const Ref<Object>& object) {
  if (object) ObjectTable::Instance().DestroyNow(*object);
}

Object& CreateObject(const Type& type) {
  if (!type.Description().createObject) throw Error("{} cannot be made by itself", type.FullName());
  return *type.Description().createObject();
}

Ref<Object> InstantiateObject(const Object& original) { return original.Clone(); }

Ref<Object> FindObject(int32_t instanceId) { return ObjectTable::Instance().Find(instanceId); }

void ForEachObject(const Type& type, FunctionRef<void(Object&)> visit) {
  ObjectTable::Instance().ForEach([&](Object& object) {
    if (object.GetType().IsA(type)) visit(object);
  });
}

int ObjectCount() { return ObjectTable::Instance().Count(); }

std::map<std::string, int> ObjectCountsByType() {
  std::map<std::string, int> counts;
  ObjectTable::Instance().ForEach([&](Object& object) { ++counts[object.GetType().FullName()]; });
  return counts;
}

int UnloadUnusedAssets() { return ObjectTable::Instance().DestroyUnusedAssets(); }

void Object::Describe(TypeBuilder<Object>& type) {
  // Three `Instantiate` entries share one name and differ in their parameters: a plain copy, one
  // below a parent, and one at a position.
  type.Property("Name", &Object::Name, &Object::SetName)
      .Property("name", &Object::Name, &Object::SetName)
      .Property("InstanceId", &Object::InstanceId)
      .Property("HideFlags", &Object::GetHideFlags, &Object::SetHideFlags)
      .Method("GetType", &Object::GetType)
      .Method("ToString", &Object::ToString)
      // False for nil and for an object that has been destroyed; true while it lives.
      .Static("IsAlive", [](const Ref<Object>& object) { return static_cast<bool>(object); })
      .Static("Destroy", &Destroy, 0)
      .Static("DestroyImmediate", &DestroyImmediate)
      .Static("DontDestroyOnLoad", [](GameObject& object) { object.DontDestroyOnLoad(); })
      .Static("Instantiate", &InstantiateObject)
      .Static("Instantiate", &InstantiateBelow, false)
      .Static("Instantiate", &InstantiateAt)
      .Static("FindObjectOfType", &FindObjectOfType)
      .Static("FindObjectsOfType", &FindObjectsOfType)
      .StaticProperty("Count", &ObjectCount)
      .StaticProperty("CountsByType", &ObjectCountsByType);
}

}  // namespace Vell
