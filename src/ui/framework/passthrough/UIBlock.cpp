/*
 * Catches pointers without drawing, over a whole rectangle or only within a polygon collider. The
 * polygon variant replaces the hit test and inherits the empty mesh.
 */
#include "ui/framework/passthrough/UIBlock.h"

#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

bool UIBlock::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }

// Clearing the builder leaves no vertices to draw; the hit test doesn't depend on them.
void UIBlock::PopulateMesh(VertexBuilder& builder) { builder.Clear(); }

PolygonCollider2D& UIBlockPolygon::Polygon() {
  if (!polygon) polygon = GetComponent<PolygonCollider2D>();
  if (!polygon) throw Error("{} has a UIBlockPolygon but no PolygonCollider2D", GetGameObject().Name());
  return *polygon;
}

void UIBlockPolygon::OnCreate() {
  UIBlock::OnCreate();
  // Called for its check: a missing collider throws at creation and not at a later use.
  Polygon();
}

bool UIBlockPolygon::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  // A const test can't store what it finds, so it looks the collider up locally until the field is
  // set, and answers false where Polygon would throw.
  const Ref<PolygonCollider2D> shape = polygon ? polygon : Ref<PolygonCollider2D>(GetComponent<PolygonCollider2D>());
  if (!shape) return false;
  if (!camera) return shape->OverlapPoint(screenPoint);
  const std::optional<Vector3> world = ScreenPoints::ToWorld(GetRectTransform(), screenPoint, camera);
  // No meeting point with the plane counts as a miss. The collider is two-dimensional, so z is
  // dropped.
  return world && shape->OverlapPoint({world->x, world->y});
}

void UIBlock::Describe(TypeBuilder<UIBlock>& type) {
  // Neither a texture nor a material: it draws nothing.
  type.Alias("Halcyra.UIBlock")
      // Always nil: the block has no texture.
      .Property("mainTexture", [](const UIBlock&) { return Ref<Texture>(); })
      // Always nil: the block draws nothing, so it has no material.
      .Property("materialForRendering", [](const UIBlock&) { return Ref<Material>(); })
      .Method("IsRaycastLocationValid", [](const UIBlock& block, Vector2 screenPoint, Camera* camera) {
        return block.IsRaycastLocationValid(screenPoint, camera);
      });
}

void UIBlockPolygon::Describe(TypeBuilder<UIBlockPolygon>& type) {
  type.Field("polygon", &UIBlockPolygon::polygon).Property("Polygon", &UIBlockPolygon::Polygon);
}

}  // namespace Halcyra
