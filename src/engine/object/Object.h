#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {

/// How an object is kept out of the usual handling.
enum class HideFlags : uint8_t {
  None = 0,             ///< Handled as usual.
  HideInHierarchy = 1,  ///< Left out of the developer tools' hierarchy.
  DontSave = 2,         ///< Made at run time; cloning leaves out a component marked so.
  DontUnload = 4,       ///< An asset that stays although no handle names it.
  HideAndDontSave = 7,  ///< All of the above: a helper object that no one sees or keeps.
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) { return HideFlags(uint8_t(a) | uint8_t(b)); }

/// Anything with an identity: game objects, their components, and assets. Made by `Create`, ended by `Destroy`.
/// The destructor runs later, at the end of a frame, so `this` stays valid throughout any callback.
class Object {
 public:
  static void Describe(TypeBuilder<Object>& type);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Unique for the process, and never 0.
  int32_t InstanceId() const { return self.Id(); }
  /// The class of the object as described, the most derived one that is registered.
  const Type& GetType() const { return *self.Cell()->type; }
  ObjectCell* Cell() const { return self.Cell(); }
  bool IsDestroyed() const { return self.GetObject() != this; }
  /// Whether its destruction has begun.
  bool IsDying() const { return dying; }
  /// Whether it is to be destroyed when this frame ends.
  bool IsDoomed() const { return doomed; }

  /// The object's name; a component's is its game object's.
  virtual const std::string& Name() const { return name; }
  virtual void SetName(std::string value) { name = std::move(value); }
  /// "name (Vell.Class)".
  std::string ToString() const;

  /// How the object is kept out of the usual handling.
  HideFlags GetHideFlags() const { return hideFlags; }
  void SetHideFlags(HideFlags value) { hideFlags = value; }
  bool HasHideFlag(HideFlags flag) const { return (uint8_t(hideFlags) & uint8_t(flag)) != 0; }

  /// The bytes that the object holds, on the graphics card too, for memory reports.
  virtual int64_t MemorySize() const { return 0; }

  /// Runs once the stored fields are set from a file or from an original, on templates too.
  virtual void OnLoaded() {}

  /// Completes what `Create` began. A derived class hides it to learn more about the class being made.
  template <class T>
  void FinishConstruction() {
    Cell()->type = &TypeOf<T>();
  }

 protected:
  /// A new object of its class, with its stored fields at their defaults.
  Object();

  /// Runs when the object is destroyed, while its handles still test true: let go of resources here or in the
  /// destructor.
  virtual void Dispose() {}

  /// The copy that `Instantiate` gives. By default a new object of the same class with the same stored fields.
  virtual Ref<Object> Clone() const;

  /// Whether `UnloadUnusedAssets` may take it.
  virtual bool IsUnusedAsset() const { return !HasHandles(); }
  bool HasHandles() const { return Cell()->holders > 1; }

  /// Takes over the handles and the id of an object, which ends without any callback.
  void Supersede(Object& old);

 private:
  friend class ObjectTable;
  friend Ref<Object> InstantiateObject(const Object& original);

  AnyRef self;
  std::string name;
  HideFlags hideFlags = HideFlags::None;
  bool doomed = false;
  bool dying = false;
};

/// Makes an asset or a game object. Components come from `GameObject::AddComponent`.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);  // The object table owns it from its constructor on.
  object->template FinishConstruction<T>();
  return object;
}

/// Makes an object of a registered class; throws when it cannot be made without arguments.
Object& CreateObject(const Type& type);

/// Copies an asset, or a game object with all below it; for a component, its game object. The name gains "(Clone)".
Ref<Object> InstantiateObject(const Object& original);

/// Copies an asset, or a game object with all below it; for a component, its game object. The name gains "(Clone)".
/// References inside the copied tree lead to the copies; assets are shared.
template <class T>
Ref<T> Instantiate(const Ref<T>& original) {
  return Ref<T>::FromCell(InstantiateObject(*original).Cell());
}

/// The living object with that instance id, if any.
Ref<Object> FindObject(int32_t instanceId);

/// Visits every living object of a class: assets, templates and inactive objects too. The visitor may not destroy any.
void ForEachObject(const Type& type, FunctionRef<void(Object&)> visit);

template <class T>
std::vector<Ref<T>> AllObjects() {
  std::vector<Ref<T>> found;
  ForEachObject(TypeOf<T>(), [&](Object& object) { found.emplace_back(static_cast<T&>(object)); });
  return found;
}

/// How many objects are alive.
int ObjectCount();
/// How many objects of each class are alive, by the class's full name, so that a leak shows what it leaks.
std::map<std::string, int> ObjectCountsByType();

/// Destroys every asset and template that no handle names, and returns how many. What only those held goes when the
/// frame ends.
int UnloadUnusedAssets();

}  // namespace Vell
