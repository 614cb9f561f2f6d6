#pragma once

#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// Bends a text along a curve: each vertex rises by the curve's value where it stands across the text.
class UICurvedText : public Vell::UI::MeshEffect {
 public:
  /// Which extent runs the curve from 0 to 1.
  enum class CurveModeEnum {
    TextArea = 0,  ///< From the leftmost vertex to the rightmost.
    FullRect = 1,  ///< Across the object's rectangle.
  };

  static void Describe(Vell::TypeBuilder<UICurvedText>& type);

  CurveModeEnum CurveMode() const { return curveMode; }
  void SetCurveMode(CurveModeEnum value);
  float Strength() const { return strength; }
  void SetStrength(float value);
  float Frequency() const { return frequency; }
  void SetFrequency(float value);
  float Phase() const { return phase; }
  void SetPhase(float value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// The same list, bent; none, which leaves the mesh as it is, when the extent has no width.
  std::vector<Vell::UI::Vertex>* Modify(std::vector<Vell::UI::Vertex>& list) const;

 private:
  /// Whether the curve spans the text's own width or the whole rectangle.
  CurveModeEnum curveMode = CurveModeEnum::TextArea;
  /// Rise per unit of `strength`; by default an arch that is 0.5 high in the middle.
  Vell::AnimationCurve curve{{{.time = 0, .value = 0, .inTangent = 0, .outTangent = 2},
                              {.time = 1, .value = 0, .inTangent = -2, .outTangent = 0}}};
  /// How far the curve's value lifts a vertex, in the text's units per unit of the curve; negative bends downwards.
  float strength = 1;
  /// How often the curve repeats over the extent.
  float frequency = 1;
  /// Shift of the curve, in extents.
  float phase = 0;
};

}  // namespace Halcyra
