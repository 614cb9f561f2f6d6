/*
 * Lifts each vertex of a text by a curve sampled at its place across a chosen extent. The setters
 * mark the vertices dirty when Assign reports a change, and ModifyMesh hands the triangle list to
 * Modify, which shifts it in place.
 */
#include "ui/framework/effects/UICurvedText.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/MeshLayers.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

void UICurvedText::SetCurveMode(CurveModeEnum value) {
  if (Assign(curveMode, value)) SetVerticesDirty();
}

void UICurvedText::SetStrength(float value) {
  if (Assign(strength, value)) SetVerticesDirty();
}

void UICurvedText::SetFrequency(float value) {
  if (Assign(frequency, value)) SetVerticesDirty();
}

void UICurvedText::SetPhase(float value) {
  if (Assign(phase, value)) SetVerticesDirty();
}

void UICurvedText::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return Modify(list); });
}

std::vector<UI::Vertex>* UICurvedText::Modify(std::vector<UI::Vertex>& list) const {
  const std::optional<Rect> extent =
      curveMode == CurveModeEnum::FullRect ? GetRectTransform().LocalRect() : MeshLayers::Bounds(list);
  // The extent divides: without width there is no place along the curve.
  if (!extent || extent->width == 0 || !std::isfinite(extent->width)) return nullptr;
  // Only y changes, so the horizontal extent measured before the loop stays right throughout.
  for (UI::Vertex& vertex : list) {
    // Frequency scales the phase too. Halfway across, with frequency 2 and phase 0.25, this gives
    // 2 × (0.5 + 0.25) = 1.5; with 1 and 0 it gives 0.5, where the default curve is 0.5 and a
    // strength of 10 lifts by 5.
    const float along = frequency * ((vertex.position.x - extent->XMin()) / extent->width + phase);
    vertex.position.y += curve.Evaluate(along) * strength;
  }
  return &list;
}

void UICurvedText::Describe(TypeBuilder<UICurvedText>& type) {
  RegisterEnum<CurveModeEnum>({{"TextArea", CurveModeEnum::TextArea}, {"FullRect", CurveModeEnum::FullRect}});
  TypeBuilder<CurveModeEnum>().ScriptName("UICurvedText.CurveModeEnum");
  type.Field("curveMode", &UICurvedText::curveMode)
      .Field("curve", &UICurvedText::curve)
      .Field("strength", &UICurvedText::strength)
      .Field("frequency", &UICurvedText::frequency)
      .Field("phase", &UICurvedText::phase);
}

}  // namespace Halcyra
