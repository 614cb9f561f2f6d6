/*
 * Rebuilds a graphic's mesh as tinted, shifted copies followed by the mesh itself. `Shadow` passes
 * one offset and `Outline` four to the same `AddCopies`, which works on a flat list of triangles.
 * A quad thus leaves `Shadow` with 12 vertices and `Outline` with 30.
 */
#include "engine/ui/graphics/Shadow.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell::UI {
namespace {

// Shared by all shadows to reuse the storage; the contents matter only within one call.
struct Scratch {
  std::vector<Vertex> original;
  std::vector<Vertex> copy;
};

}  // namespace

void Shadow::SetEffectColor(const Color& value) {
  if (Assign(effectColor, value)) SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 value) {
  if (Assign(effectDistance, value)) SetVerticesDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  if (Assign(useGraphicAlpha, value)) SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexBuilder& mesh) { AddCopies(mesh, {&effectDistance, 1}); }

void Shadow::AddCopies(VertexBuilder& mesh, std::span<const Vector2> offsets) const {
  // Leaving before `Clear` keeps the mesh as it came.
  if (!IsActiveAndEnabled()) return;
  auto& [original, copy] = Singleton<Scratch>::Instance();
  mesh.GetTriangleStream(original);
  mesh.Clear();
  for (const Vector2 offset : offsets) {
    // Starting from the original again keeps the offsets from adding up.
    copy = original;
    for (Vertex& vertex : copy) {
      vertex.position += Vector3(offset.x, offset.y, 0);
      // An effect alpha of 0.5 on a vertex of alpha 0.5 gives about 0.25.
      vertex.color = effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? Color(vertex.color).a : 1));
    }
    mesh.AddTriangleStream(copy);
  }
  // Added last, so it is drawn over the copies.
  mesh.AddTriangleStream(original);
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
  type.Field("effectColor", &Shadow::effectColor)
      .Field("effectDistance", &Shadow::effectDistance)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha)
      .Property("EffectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
      .Property("EffectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
      .Property("UseGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Outline::ModifyMesh(VertexBuilder& mesh) {
  const auto [x, y] = EffectDistance();
  AddCopies(mesh, std::array<Vector2, 4>{{{x, y}, {x, -y}, {-x, y}, {-x, -y}}});
}

void Outline::Describe(TypeBuilder<Outline>& /*type*/) {}

}  // namespace Vell::UI
