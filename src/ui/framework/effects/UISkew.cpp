/*
 * Skews a graphic by moving its stream vertices according to where each lies in an area, either
 * the object's rectangle or the vertices' own bounds. A changed corner offset dirties the
 * vertices, and a rebuild then runs `Modify` through `ModifyTriangleStream`.
 */
#include "ui/framework/effects/UISkew.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/MeshLayers.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

void UISkew::SetOffset(Vector2& field, Vector2 value) {
  if (Vector2::Approximately(value, field)) return;
  field = value;
  SetVerticesDirty();
}

void UISkew::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return Modify(list); });
}

std::vector<UI::Vertex>* UISkew::Modify(std::vector<UI::Vertex>& list) const {
  const std::optional<Rect> area =
      skewMode == SkewMode::FullRect ? GetRectTransform().LocalRect() : MeshLayers::Bounds(list);
  // The area's sides divide: a flat area has no place for a vertex between its corners.
  if (!area || !MeshLayers::HasArea(area->Size())) return nullptr;
  for (UI::Vertex& vertex : list) {
    const float u = (vertex.position.x - area->XMin()) / area->width;
    const float v = (vertex.position.y - area->YMin()) / area->height;
    // A bilinear blend: the left and right edges are each blended by height, then the two by
    // width. With only the upper right offset set, to (20, 0), that corner moves by 20, the middle
    // by 0.5 * 0.5 * 20 = 5 and the lower edge not at all.
    const Vector2 offset = (1 - u) * (v * upperLeftOffset + (1 - v) * lowerLeftOffset) +
                           u * (v * upperRightOffset + (1 - v) * lowerRightOffset);
    // `area` was measured before the loop, so moving one vertex does not shift the place of those
    // still to come.
    vertex.position.x += offset.x;
    vertex.position.y += offset.y;
  }
  return &list;
}

void UISkew::Describe(TypeBuilder<UISkew>& type) {
  RegisterEnum<SkewMode>({{"FullRect", SkewMode::FullRect}, {"TextArea", SkewMode::TextArea}});
  TypeBuilder<SkewMode>().ScriptName("UISkew.SkewMode");
  type.Field("skewMode", &UISkew::skewMode)
      .Field("lowerLeftOffset", &UISkew::lowerLeftOffset)
      .Field("lowerRightOffset", &UISkew::lowerRightOffset)
      .Field("upperLeftOffset", &UISkew::upperLeftOffset)
      .Field("upperRightOffset", &UISkew::upperRightOffset);
}

}  // namespace Halcyra
