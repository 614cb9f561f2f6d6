#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vell {

class Object;
class Type;

/// What the handles of one object share. It outlives the object for as long as a handle names it.
struct ObjectCell {
  Object* object = nullptr;    ///< Null once the object is destroyed.
  const Type* type = nullptr;  ///< The object's own class.
  int32_t id = 0;
  uint32_t holders = 0;  ///< The handles, and one for the object itself until it is deleted.
};

/// A handle of an object of any class. Handles belong to the main thread.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(ObjectCell* cell) : cell(cell) {
    if (cell) ++cell->holders;
  }
  AnyRef(const AnyRef& other) : AnyRef(other.cell) {}
  AnyRef(AnyRef&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
  AnyRef& operator=(AnyRef other) noexcept {
    std::swap(cell, other.cell);
    return *this;
  }
  ~AnyRef() {
    if (cell && --cell->holders == 0) Free(cell);
  }

  /// False when empty and once the object is destroyed.
  explicit operator bool() const { return cell && cell->object; }
  /// Whether it names an object, alive or destroyed.
  bool IsSet() const { return cell != nullptr; }
  /// The object's instance id, also after its destruction; 0 when empty.
  int32_t Id() const { return cell ? cell->id : 0; }

  ObjectCell* Cell() const { return cell; }
  Object* GetObject() const { return cell ? cell->object : nullptr; }
  /// The object; throws when it is missing.
  Object& RequireObject() const {
    if (!cell || !cell->object) ThrowMissing(cell);
    return *cell->object;
  }

  [[noreturn]] static void ThrowMissing(const ObjectCell* cell);

 private:
  static void Free(ObjectCell* cell);

  ObjectCell* cell = nullptr;
};

/// The handle of an object. It tests false once the object is destroyed, keeps its id and hash, and throws on use.
/// Anything that outlasts the current call holds one of these, never a pointer.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(object ? object->Cell() : nullptr) {}
  Ref(T& object) : AnyRef(object.Cell()) {}

  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : AnyRef(other) {}

  /// Takes the cell's word that its object is a `T`.
  static Ref FromCell(ObjectCell* cell) {
    Ref ref;
    static_cast<AnyRef&>(ref) = AnyRef(cell);
    return ref;
  }

  /// The object, or null when it is missing.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T& operator*() const { return static_cast<T&>(RequireObject()); }
  T* operator->() const { return &**this; }

  /// The same object as another class; empty when it is missing or not one.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  /// Handles are equal when they name the same object, alive or not.
  bool operator==(const Ref& other) const { return Cell() == other.Cell(); }
  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return Cell() == other.Cell();
  }
  bool operator==(const T* object) const { return Get() == object; }
  bool operator==(std::nullptr_t) const { return !*this; }
};

/// Destroys the object at the end of the frame, or after that many seconds of game time. A missing one is ignored.
void Destroy(const Ref<Object>& object, float delay = 0);

/// Destroys the object now. Its memory stays valid until the frame ends.
void DestroyImmediate(const Ref<Object>& object);

/// A handle that destroys its object when it goes or is assigned another: for meshes and materials made at run time.
template <class T>
class Owned : public Ref<T> {
 public:
  Owned() = default;
  Owned(Ref<T> object) : Ref<T>(std::move(object)) {}
  Owned(Owned&& other) noexcept = default;
  Owned& operator=(Owned&& other) noexcept {
    if (this->Cell() != other.Cell()) Reset();
    Ref<T>::operator=(std::move(other));
    return *this;
  }
  ~Owned() { Reset(); }

  void Reset() { DestroyImmediate(Ref<Object>::FromCell(Release().Cell())); }
  /// Gives the object up without destroying it.
  Ref<T> Release() { return std::move(static_cast<Ref<T>&>(*this)); }
};

}  // namespace Vell

template <class T>
struct std::hash<Vell::Ref<T>> {
  size_t operator()(const Vell::Ref<T>& ref) const noexcept { return static_cast<size_t>(ref.Id()); }
};
