/*
 * Supplies a rectangle's corners as the outline that Collider2D places and tests.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void BoxCollider2D::SetSize(Vector2 value) {
  size = value;
  Invalidate();
}

void BoxCollider2D::GetOutline(std::vector<Vector2>& corners) const {
  const Vector2 half = size / 2;
  // Clockwise from the lower left. Collider2D joins each corner to the next, so they must follow
  // the edge.
  corners = {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Field("size", &BoxCollider2D::size).Property("Size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

}  // namespace Vell
