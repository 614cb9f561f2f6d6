#pragma once

#include "engine/physics/Collider2D.h"

namespace Vell {

/// A rectangle around its object's origin.
class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& type);

  Vector2 Size() const { return size; }
  void SetSize(Vector2 value);

 private:
  void GetOutline(std::vector<Vector2>& corners) const override;

  Vector2 size = Vector2::One;  ///< The rectangle's width and height in its object's space, before its scale.
};

}  // namespace Vell
