#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vell::UI {

/// A component of an object with a rectangle: the base of all the toolkit's components.
/// An override of any callback of a toolkit class calls the base's first.
class RectBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<RectBehaviour>& type);

  /// Raises a callback on the created components of an active object and of its active descendants.
  static void Broadcast(const Transform& root, void (RectBehaviour::*callback)());

  /// The rectangle of the component's object, which every object of the toolkit has.
  RectTransform& GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

  /// The rectangle's size or pivot has changed.
  virtual void OnRectChanged() {}
  /// A canvas group on the object or above it has changed.
  virtual void OnCanvasGroupChanged() {}
  /// A canvas or a mask on the object or above it came, went or changed, or the canvas has another scale.
  virtual void OnCanvasChanged() {}

 protected:
  RectBehaviour() = default;

  /// Stores a value; true when that changed the field.
  template <class T>
  static bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
  }
};

}  // namespace Vell::UI
