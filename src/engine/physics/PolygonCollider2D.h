#pragma once

#include "engine/physics/Collider2D.h"

namespace Vell {

/// Any closed outline, concave ones too.
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& type);

  /// The corners in order, in its object's space.
  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(std::vector<Vector2> value);

 private:
  void GetOutline(std::vector<Vector2>& corners) const override { corners = points; }

  std::vector<Vector2> points;
};

}  // namespace Vell
