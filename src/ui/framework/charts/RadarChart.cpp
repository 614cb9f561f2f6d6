/*
 * Draws radar charts as coloured triangles: one graphic makes the outline, axes and grid, the
 * other fills the polygon of the values. Both work in chart units, and Place turns each point into
 * the rectangle's space just before its vertex is added. A value is halved to get its distance
 * from the centre, because the centre lies half a rectangle from the edge. Changing the polygon's
 * values marks its mesh dirty, and PopulateMesh then builds it from the stored list.
 */
#include "ui/framework/charts/RadarChart.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/charts/CircleImage.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

constexpr float Centre = 0.5f;

Vertex At(const Vector3& position, Color32 color) {
  Vertex vertex;
  vertex.position = position;
  vertex.color = color;
  return vertex;
}

}  // namespace

Vector3 RadarChart::Place(Vector2 chartPoint) const {
  const RectTransform& rect = GetRectTransform();
  const Vector2 size = rect.LocalRect().Size();
  // Local positions count from the pivot, so it is subtracted first. In a rectangle of 200 by 200
  // the chart's centre lands at (0, 0) with a centred pivot and at (100, 100) with a pivot of (0,
  // 0). A rectangle that is not square stretches the chart.
  return {(chartPoint.x - rect.Pivot().x) * size.x, (chartPoint.y - rect.Pivot().y) * size.y, 0};
}

Vector2 RadarChart::CornerDirection(int corner) const {
  // Five corners lie at 90, 18, -54, -126 and -198 degrees. The count must not be 0 here; the
  // callers return before that.
  const float degrees = 90 - 360.0f / static_cast<float>(verticesCount) * static_cast<float>(corner);
  const float angle = degrees * Math::Deg2Rad;
  return {std::cos(angle), std::sin(angle)};
}

void RadarChartLine::PopulateMesh(VertexBuilder& builder) {
  // AddAxes divides by this value.
  if (maxVolume == 0) return;
  AddFrame(builder, maxVolume);
  AddAxes(builder, maxVolume);
  // An interval of 0 or less would ask for frames without end.
  if (!drawMajorGrid || !(majorGridInterval > 0) || !(majorGridInterval < maxVolume)) return;
  // The defaults give 1 / 0.2 = 5, hence frames at 0.2, 0.4, 0.6, 0.8 and 1, the last of them on
  // the outer frame.
  const int count = Math::ToInt(maxVolume / majorGridInterval);
  for (int i = 1; i <= count; ++i) AddFrame(builder, majorGridInterval * static_cast<float>(i));
}

void RadarChartLine::AddFrame(VertexBuilder& builder, float volume) const {
  const int n = verticesCount;
  if (n <= 0) return;
  // Triangle indices count from the start of the whole mesh, which may already hold earlier
  // frames.
  const int base = builder.VertexCount();
  const float half = volume / 2;
  // Half the band's width, measured along the corner's direction. It is longer than half the line
  // width because the edges meet the corner at a slant: with four corners, 0.02 / cos 45° / 2 is
  // about 0.0141, which leaves 0.02 across each edge.
  const float band = lineWidth / std::cos(180.0f / static_cast<float>(n) * Math::Deg2Rad) / 2;
  const Color32 color = VertexColorOf(GetColor());
  for (int i = 0; i < n; ++i) {
    const Vector2 direction = CornerDirection(i);
    builder.AddVertex(At(Place(direction * (half - band) + Vector2(Centre, Centre)), color));
    builder.AddVertex(At(Place(direction * (half + band) + Vector2(Centre, Centre)), color));
    // The remainder closes the ring: with n = 5, corner 4 joins up with vertices 0 and 1 of this
    // frame. For the other corners the indices name vertices that the next pass adds.
    const int next = base + (2 * i + 2) % (2 * n);
    const int nextOuter = base + (2 * i + 3) % (2 * n);
    builder.AddTriangle(base + 2 * i, base + 2 * i + 1, next);
    builder.AddTriangle(next, base + 2 * i + 1, nextOuter);
  }
}

void RadarChartLine::AddAxes(VertexBuilder& builder, float volume) const {
  const int n = verticesCount;
  if (n <= 0) return;
  // The angle in degrees whose arc, at radius volume / 2, is half the line width. A width of 0.02
  // at volume 1 gives about 1.15 degrees to either side of the axis.
  const float spread = lineWidth * 90 / (volume * 1.5707964f);
  const float half = volume / 2;
  const Vector2 centre(Centre, Centre);
  const Color32 color = VertexColorOf(GetColor());
  for (int i = 0; i < n; ++i) {
    const float turn = 360.0f / static_cast<float>(n) * static_cast<float>(i);
    const auto point = [&](float degrees) {
      const float angle = degrees * Math::Deg2Rad;
      return centre + Vector2(std::cos(angle), std::sin(angle)) * half;
    };
    const Vector2 a = point(90 - spread - turn);
    const Vector2 b = point(90 + spread - turn);
    const int first = builder.VertexCount();
    // The inner ends sit as far apart as a and b do, so the axis is a band of even width and not a
    // wedge that narrows to the centre.
    builder.AddVertex(At(Place(centre + (a - b) / 2), color));
    builder.AddVertex(At(Place(centre + (b - a) / 2), color));
    builder.AddVertex(At(Place(a), color));
    builder.AddVertex(At(Place(b), color));
    builder.AddTriangle(first, first + 3, first + 2);
    builder.AddTriangle(first, first + 1, first + 3);
  }
}

void RadarChartPolygon::CheckIndex(int index) const {
  // Must come before the callers' casts to size_t, which would turn a negative index into a huge
  // one.
  if (index < 0) throw Error("A radar chart has no value at index {}", index);
  if (!volumes) throw Error("The radar chart \"{}\" has no values", GetTransform().Path());
}

void RadarChartPolygon::SetVolume(int index, float value) {
  CheckIndex(index);
  // Setting index 4 in a list of two values makes it five long, with 0 at indices 2 and 3.
  if (static_cast<size_t>(index) >= volumes->size()) volumes->resize(static_cast<size_t>(index) + 1, 0);
  (*volumes)[static_cast<size_t>(index)] = value;
  SetVerticesDirty();
}

float RadarChartPolygon::GetVolume(int index) const {
  CheckIndex(index);
  if (static_cast<size_t>(index) >= volumes->size()) return 0;
  // The cap applies on reading only; the stored value stays as it was set. There is no lower
  // limit.
  return std::min((*volumes)[static_cast<size_t>(index)], maxVolume);
}

void RadarChartPolygon::SetVolumes(const std::optional<std::vector<float>>& value) {
  volumes = value;
  SetVerticesDirty();
}

void RadarChartPolygon::PopulateMesh(VertexBuilder& builder) {
  const int n = verticesCount;
  // Nil values have to be ruled out here because GetVolume throws for them. An empty list passes,
  // and its corners then all fall on the centre.
  if (!volumes || maxVolume == 0 || n <= 0) return;
  const Color32 color = VertexColorOf(GetColor());
  builder.AddVertex(At(Place({Centre, Centre}), color));
  for (int i = 0; i < n; ++i) {
    const float volume = GetVolume(i) / 2;
    builder.AddVertex(At(Place(CornerDirection(i) * volume + Vector2(Centre, Centre)), color));
    // Vertex 0 is the centre and corner i is vertex i + 1. With n = 5 the last triangle is (0, 5,
    // 1), which closes the polygon. The indices are absolute, so this relies on a builder that is
    // empty at the start.
    builder.AddTriangle(0, i + 1, i + 1 < n ? i + 2 : 1);
  }
}

// Both properties have a getter only, so they cannot be set by those names.
void RadarChart::Describe(TypeBuilder<RadarChart>& type) {
  type.Field("Radius", &RadarChart::radius)
      .Field("verticesCount", &RadarChart::verticesCount)
      .Field("maxVolume", &RadarChart::maxVolume)
      .Property("VerticesCount", &RadarChart::VerticesCount)
      .Property("MaxVolume", &RadarChart::MaxVolume);
}

void RadarChartLine::Describe(TypeBuilder<RadarChartLine>& type) {
  type.Field("lineWidth", &RadarChartLine::lineWidth)
      .Field("drawMajorGrid", &RadarChartLine::drawMajorGrid)
      .Field("majorGridInterval", &RadarChartLine::majorGridInterval);
}

void RadarChartPolygon::Describe(TypeBuilder<RadarChartPolygon>& type) {
  type.Field("volumes", &RadarChartPolygon::volumes)
      .Property("volumes", &RadarChartPolygon::Volumes, &RadarChartPolygon::SetVolumes)
      .Method("SetVolume", &RadarChartPolygon::SetVolume)
      .Method("GetVolume", &RadarChartPolygon::GetVolume);
}

}  // namespace Halcyra
