/*
 * Builds coloured layers in a vertex list by rewriting a range in place and appending its
 * originals, and measures and prepares vertices for effects.
 */
#include "ui/framework/effects/MeshLayers.h"

#include <cmath>

namespace Halcyra::MeshLayers {

using namespace Vell;

void AddLayer(std::vector<UI::Vertex>& list, size_t start, size_t end, Color32 color, bool useGraphicAlpha,
              FunctionRef<Vector3(const Vector3&)> move) {
  list.reserve(list.size() + (end - start));
  // `end` is fixed before the list grows, so appended copies are not visited. For 6 vertices and
  // the range 0 to 6, the layer is 0 to 5 and the originals become 6 to 11.
  for (size_t index = start; index < end; ++index) {
    // The copy is taken before appending, which may move the list.
    const UI::Vertex original = list[index];
    list.push_back(original);
    UI::Vertex& vertex = list[index];
    vertex.position = move(original.position);
    vertex.color = color;
    if (useGraphicAlpha) vertex.color.a = ScaleAlpha(color.a, original.color.a);
  }
}

void ClearEffectCoordinates(std::span<UI::Vertex> vertices) {
  for (UI::Vertex& vertex : vertices) vertex.uv1 = {0, 0, 0, 0};
}

std::optional<Rect> Bounds(std::span<const UI::Vertex> vertices) {
  if (vertices.empty()) return std::nullopt;
  Vector2 min(vertices[0].position.x, vertices[0].position.y);
  Vector2 max = min;
  for (const UI::Vertex& vertex : vertices) {
    min = Vector2::Min(min, {vertex.position.x, vertex.position.y});
    max = Vector2::Max(max, {vertex.position.x, vertex.position.y});
  }
  return Rect::MinMax(min, max);
}

// The finite test also catches NaN, which passes the comparison with 0.
bool HasArea(Vector2 size) { return size.x != 0 && size.y != 0 && std::isfinite(size.x) && std::isfinite(size.y); }

}  // namespace Halcyra::MeshLayers
