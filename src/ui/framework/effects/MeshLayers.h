#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Rect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// What the vertex colour effects share: layers of recoloured copies, alpha scaling and the extent of a stream.
namespace MeshLayers {

/// An effect's alpha scaled by a vertex's own: alpha × own / 255, truncated.
constexpr uint8_t ScaleAlpha(uint8_t alpha, uint8_t own) { return static_cast<uint8_t>(alpha * own / 255); }

/// For each vertex of [start, end): appends an unchanged copy of it at the end of the list, then moves the vertex
/// itself and gives it `color` (its alpha scaled by the vertex's own when `useGraphicAlpha` is set). Normal, tangent
/// and texture coordinates stay. So the range becomes a layer and the untouched vertices go to the end, where the next
/// call takes them up. The list grows in place: its capacity should already hold what is appended.
void AddLayer(std::vector<Vell::UI::Vertex>& list, size_t start, size_t end, Vell::Color32 color, bool useGraphicAlpha,
              Vell::FunctionRef<Vell::Vector3(const Vell::Vector3&)> move);

/// Clears the second texture coordinates of the vertices, so that the effect shader draws them as plain
/// colour.
void ClearEffectCoordinates(std::span<Vell::UI::Vertex> vertices);

/// The smallest rectangle holding the x and y of every vertex; none for no vertices.
std::optional<Vell::Rect> Bounds(std::span<const Vell::UI::Vertex> vertices);

/// Whether a size can divide: neither component is 0 nor anything but a finite number.
bool HasArea(Vell::Vector2 size);

}  // namespace MeshLayers

}  // namespace Halcyra
