/*
 * Bends a mesh in place around a cylinder, reading each vertex's x as arc length and turning it
 * into an angle.
 */
#include "ui/framework/effects/UICylinderText.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

using namespace Vell;

void UICylinderText::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  // The radius divides every angle.
  if (radius == 0 || !std::isfinite(radius)) return;
  for (UI::Vertex& vertex : mesh.Vertices()) {
    const float angle = vertex.position.x / radius;
    // The angle is taken before x is overwritten; the old z is dropped, and x = 0 lands at z =
    // -radius.
    vertex.position.x = radius * std::sin(angle);
    vertex.position.z = -radius * std::cos(angle);
  }
}

void UICylinderText::Describe(TypeBuilder<UICylinderText>& type) { type.Field("radius", &UICylinderText::radius); }

}  // namespace Halcyra
