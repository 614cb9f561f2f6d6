/*
 * Mirrors a mesh's vertices in place about the centre of the object's local rectangle, each axis
 * by its own flag.
 */
#include "ui/framework/effects/UIFlippable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIFlippable::ModifyMesh(UI::VertexBuilder& mesh) {
  const Vector2 centre = GetRectTransform().LocalRect().Center();
  for (UI::Vertex& vertex : mesh.Vertices()) {
    // Adding twice the distance to the centre mirrors x: with the centre at 10, 4 becomes 16.
    if (horizontal) vertex.position.x += 2 * (centre.x - vertex.position.x);
    if (veritical) vertex.position.y += 2 * (centre.y - vertex.position.y);
  }
}

void UIFlippable::Describe(TypeBuilder<UIFlippable>& type) {
  type.Field("horizontal", &UIFlippable::horizontal).Field("veritical", &UIFlippable::veritical);
}

}  // namespace Halcyra
