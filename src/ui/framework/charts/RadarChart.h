#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/MaskableGraphic.h"

namespace Halcyra {

/// What both radar graphics share. Chart units put the centre at (0.5, 0.5) of the rectangle, and a value of 1
/// reaches its edge. Corner i of n points at 90° − 360° / n × i: the first straight up, the rest clockwise.
class RadarChart : public Vell::UI::MaskableGraphic {
 public:
  static void Describe(Vell::TypeBuilder<RadarChart>& type);

  int VerticesCount() const { return verticesCount; }
  float MaxVolume() const { return maxVolume; }

 protected:
  RadarChart() = default;

  /// Where a chart point lies in the rectangle's space.
  Vell::Vector3 Place(Vell::Vector2 chartPoint) const;
  /// The direction of a corner.
  Vell::Vector2 CornerDirection(int corner) const;

  float radius = 0;       ///< Kept for templates; the mesh does not use it.
  int verticesCount = 5;  ///< The number of axes.
  float maxVolume = 1;    ///< The outer frame's value; values above it are drawn on it.
};

/// The frame of a radar chart: the outer polygon, an axis from the centre to each corner and, optionally, inner grid
/// polygons one interval apart.
class RadarChartLine final : public RadarChart {
 public:
  static void Describe(Vell::TypeBuilder<RadarChartLine>& type);

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  /// A polygon outline at that value whose band is `lineWidth` wide across each edge.
  void AddFrame(Vell::UI::VertexBuilder& builder, float volume) const;
  /// A band about `lineWidth` wide from the centre to each corner at that value.
  void AddAxes(Vell::UI::VertexBuilder& builder, float volume) const;

  float lineWidth = 0.02f;         ///< Chart units.
  bool drawMajorGrid = true;       ///< Whether inner polygons are drawn.
  float majorGridInterval = 0.2f;  ///< Chart units between grid polygons; none at 0 or less.
};

/// The filled polygon of a radar chart's values, one per axis.
class RadarChartPolygon final : public RadarChart {
 public:
  static void Describe(Vell::TypeBuilder<RadarChartPolygon>& type);

  /// Grows the values to reach the index (new ones 0), sets that one and rebuilds the mesh. Throws for a negative
  /// index or when there are no values.
  void SetVolume(int index, float value);
  /// 0 past the end; otherwise the value, at most `maxVolume`. Throws as `SetVolume` does.
  float GetVolume(int index) const;
  /// The values, one for each axis from the first corner on, each drawn as its share of `maxVolume`; nil draws nothing.
  const std::optional<std::vector<float>>& Volumes() const { return volumes; }
  void SetVolumes(const std::optional<std::vector<float>>& value);

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  void CheckIndex(int index) const;

  std::optional<std::vector<float>> volumes = std::vector<float>();
};

}  // namespace Halcyra
