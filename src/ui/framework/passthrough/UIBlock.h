#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vell {
class PolygonCollider2D;
}

namespace Halcyra {

/// A graphic that draws nothing and catches every pointer over its rectangle, so that nothing beneath is hit.
class UIBlock : public Vell::UI::Graphic, public Vell::UI::RaycastFilter {
 public:
  static void Describe(Vell::TypeBuilder<UIBlock>& type);

  /// Always true: the whole rectangle catches.
  bool IsRaycastLocationValid(Vell::Vector2 screenPoint, const Vell::Camera* camera) const override;

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;
};

/// A graphic that draws nothing and catches the pointers inside the polygon collider of its object; the rest of its
/// rectangle lets them through. An object without a polygon collider is a template error.
class UIBlockPolygon final : public UIBlock {
 public:
  static void Describe(Vell::TypeBuilder<UIBlockPolygon>& type);

  /// The polygon collider of its object, found when first asked for; throws when the object has none.
  Vell::PolygonCollider2D& Polygon();

  /// On an overlay canvas, whether the collider holds the screen point taken as a world point; otherwise whether it
  /// holds where the point's ray meets the rectangle's plane. False without a collider.
  bool IsRaycastLocationValid(Vell::Vector2 screenPoint, const Vell::Camera* camera) const override;

 private:
  void OnCreate() override;

  /// The collider whose shape catches pointers; nil takes the one on the object.
  Vell::Ref<Vell::PolygonCollider2D> polygon;
};

}  // namespace Halcyra
