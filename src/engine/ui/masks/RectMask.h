#pragma once

#include <vector>

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/masks/Clippable.h"

namespace Vell::UI {

/// Clips what is below it to its rectangle, at no cost in draws of its own, and culls what lies outside.
class RectMask final : public RectBehaviour, public RaycastFilter {
 public:
  static void Describe(TypeBuilder<RectMask>& type);

  /// The nearest running mask above the transform, not looking past a canvas that sorts by itself; or null.
  static RectMask* Above(const Transform& transform);

  /// The component, which must be a `Clippable`, gets the rectangle in the next update and whenever it changes.
  void AddClippable(Component& clippable);
  /// Tells the component that it is no longer clipped.
  void RemoveClippable(Component& clippable);
  /// Its rectangle within those of the masks above it, in the root canvas's space.
  Rect ClipRect() const;
  /// Hands the rectangle to the clippables that do not have it yet.
  void UpdateClipping();

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasChanged() override { informedCount = 0; }
  void OnParentChanged() override { informedCount = 0; }

  std::vector<Ref<Component>> clippables;
  size_t informedCount = 0;  ///< How many of them, from the first, have the current rectangle.
  Rect current;
};

}  // namespace Vell::UI
