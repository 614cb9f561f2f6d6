/*
 * Replaces the outline of a polygon and has the collider looked at again, since its overlaps may
 * differ with the new corners.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
  points = std::move(value);
  Invalidate();
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
  type.Field("points", &PolygonCollider2D::points)
      .Property("Points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}

}  // namespace Vell
