/*
 * Collects a mesh as a vertex list plus an index list with three entries for a triangle. Quads are
 * appended as four vertices that `JoinLastQuad` then ties into two triangles. A mesh can also be
 * taken out as a flat triangle stream, changed, and added back after `Clear`; a quad then holds
 * six vertices instead of four.
 */
#include "engine/ui/graphics/VertexBuilder.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void VertexBuilder::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexBuilder::AddVertex(const Vector3& position, Color32 color, Vector2 uv) {
  vertices.push_back({.position = position, .color = color, .uv0 = {uv.x, uv.y, 0, 0}});
}

void VertexBuilder::AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

void VertexBuilder::AddQuad(std::span<const Vertex, 4> corners) {
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  JoinLastQuad();
}

void VertexBuilder::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
  AddVertex({rect.x, rect.y, 0}, color, uv.Min());
  AddVertex({rect.x, rect.YMax(), 0}, color, {uv.x, uv.YMax()});
  AddVertex({rect.XMax(), rect.YMax(), 0}, color, uv.Max());
  AddVertex({rect.XMax(), rect.y, 0}, color, {uv.XMax(), uv.y});
  JoinLastQuad();
}

// Shared vertices are repeated, and vertices that no triangle names are left out.
void VertexBuilder::GetTriangleStream(std::vector<Vertex>& stream) const {
  stream.clear();
  for (const int index : indices) stream.push_back(At(vertices, index));
}

// A remainder that makes no full triangle is dropped: 8 vertices add 6. The stream must not view
// this builder's own vertices, because growing the list can move them.
void VertexBuilder::AddTriangleStream(std::span<const Vertex> stream) {
  for (const Vertex& vertex : stream.first(stream.size() / 3 * 3)) {
    // Taken before the push, the count is the index the vertex is about to get.
    indices.push_back(VertexCount());
    vertices.push_back(vertex);
  }
}

void VertexBuilder::JoinLastQuad() {
  // With 8 vertices this adds 4, 5, 6, 6, 7, 4; the quad's four vertices must already be the last
  // ones.
  const int first = VertexCount() - 4;
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

namespace {

const Vertex& VertexAt(const VertexBuilder& builder, int index) {
  // Checked as a signed number, since the cast below would turn -1 into a huge index.
  if (index < 0 || index >= builder.VertexCount()) {
    throw Error("Vertex {} is out of range; the mesh has {}", index, builder.VertexCount());
  }
  return builder.Vertices()[static_cast<size_t>(index)];
}

}  // namespace

void VertexBuilder::Describe(TypeBuilder<VertexBuilder>& type) {
  // Scripts build a mesh by hand, hand it to a mesh modifier and read back what it made.
  type.Constructor<>()
      .Property("VertexCount", &VertexBuilder::VertexCount)
      .Property("IndexCount", &VertexBuilder::IndexCount)
      .Method("Clear", &VertexBuilder::Clear)
      .Method("AddVertex", [](VertexBuilder& builder, Vector3 position, Color color,
                              Vector2 uv) { builder.AddVertex(position, color, uv); })
      .Method("AddTriangle", &VertexBuilder::AddTriangle)
      // The position of the vertex at an index from 0; throws outside the vertices.
      .Method("GetPosition", [](const VertexBuilder& builder, int index) { return VertexAt(builder, index).position; })
      // The colour of the vertex at an index from 0; throws outside the vertices.
      .Method("GetColor",
              [](const VertexBuilder& builder, int index) { return Color(VertexAt(builder, index).color); });
}

}  // namespace Vell::UI
