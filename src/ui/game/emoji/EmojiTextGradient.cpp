/*
 * Rewrites the text's mesh so that the quads in its GradientMap carry the gradient colours and the
 * values for the outline shader. ModifyMesh unrolls the mesh into a stream of six vertices a quad,
 * ProcessVertices grows the marked quads, ModifyLocalText colours them, and the stream then
 * replaces the mesh. Vertex i is taken to belong to quad i / 6, so the stream must still have the
 * order in which the text built its quads. An effect that inserts or reorders quads therefore has
 * to come after this one.
 */
#include "ui/game/emoji/EmojiTextGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiText.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

namespace {

/// One stream for all gradients, valid within one modification.
struct GradientScratch {
  std::vector<UI::Vertex> m_VetexList;
};

float SquaredDistance(const Color& a, const Color& b) {
  const float r = a.r - b.r;
  const float g = a.g - b.g;
  const float bl = a.b - b.b;
  const float al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

Vector2 XY(const Vector4& value) { return {value.x, value.y}; }
Vector2 XY(const Vector3& value) { return {value.x, value.y}; }

}  // namespace

Color32 ToEffectColor(const Color& color) { return Color32::RoundHalfEven(color); }

// The limit is on the squared distance, so it stands for a distance of about 1e-5. A smaller
// change is not stored either, so tiny steps add up against the old value until one gets through.
void EmojiTextGradient::SetColor(Color& field, const Color& value) {
  if (SquaredDistance(field, value) < 1e-10f) return;
  field = value;
  SetVerticesDirty();
}

void EmojiTextGradient::SetNumber(float& field, float value) {
  if (field == value) return;
  field = value;
  SetVerticesDirty();
}

void EmojiTextGradient::SetTopColor(const Color& value) { SetColor(topColor, value); }
void EmojiTextGradient::SetBottomColor(const Color& value) { SetColor(bottomColor, value); }
void EmojiTextGradient::SetOutlineColor(const Color& value) { SetColor(outlineColor, value); }
void EmojiTextGradient::SetOutlineWidth(float value) { SetNumber(outlineWidth, value); }
void EmojiTextGradient::SetPow(float value) { SetNumber(pow, value); }

void EmojiTextGradient::OnCreate() {
  MeshEffect::OnCreate();
  emojiText = GetComponent<EmojiText>();
  SetVerticesDirty();
}

void EmojiTextGradient::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0 || !emojiText) return;
  // Taken again at each rebuild, because quad numbers shift when the text's content does.
  emojiIndexHash = emojiText->GradientMap();
  std::vector<UI::Vertex>& list = Singleton<GradientScratch>::Instance().m_VetexList;
  mesh.GetTriangleStream(list);
  ProcessVertices(list);
  ModifyLocalText(list);
  // The stream holds the whole mesh, unmarked quads included, so the old geometry has to go first
  // or it would be there twice.
  mesh.Clear();
  mesh.AddTriangleStream(list);
}

// Goes by the quad numbers of the last ModifyMesh; before the first, that set is empty and the
// list comes back unchanged.
std::vector<UI::Vertex>& EmojiTextGradient::Modify(std::vector<UI::Vertex>& list) {
  ModifyLocalText(list);
  return list;
}

// Treats each triangle by itself, with the edges from first to second and second to third vertex
// as its legs. The right angle must therefore lie at the second vertex, as it does in both halves
// of a quad's stream.
void EmojiTextGradient::ProcessVertices(std::vector<UI::Vertex>& list) const {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i + 3 <= count; i += 3) {
    if (!emojiIndexHash.contains(i / 6)) continue;
    UI::Vertex* triangle = &list[static_cast<size_t>(i)];
    const Vector2 p1 = XY(triangle[0].position);
    const Vector2 p2 = XY(triangle[1].position);
    const Vector2 p3 = XY(triangle[2].position);
    const Vector2 t1 = XY(triangle[0].uv0);
    const Vector2 t2 = XY(triangle[1].uv0);
    const Vector2 t3 = XY(triangle[2].uv0);
    // Three corners of an upright quad already span its whole box, so both of its triangles find
    // the same centre and their shared edge moves alike.
    const Vector2 centre{(std::min({p1.x, p2.x, p3.x}) + std::max({p1.x, p2.x, p3.x})) / 2,
                         (std::min({p1.y, p2.y, p3.y}) + std::max({p1.y, p2.y, p3.y})) / 2};
    const Vector2 e1 = p2 - p1;
    const Vector2 e2 = p3 - p2;
    const float length1 = e1.Magnitude();
    const float length2 = e2.Magnitude();
    const Vector2 unit1 = length1 > 1e-5f ? e1 / length1 : Vector2{};
    const Vector2 unit2 = length2 > 1e-5f ? e2 / length2 : Vector2{};
    const bool firstAlongX = std::abs(unit1.x) > std::abs(unit2.x);
    const Vector2 pTriangleX = firstAlongX ? e1 : e2;
    const Vector2 pTriangleY = firstAlongX ? e2 : e1;
    const Vector2 pUVX = firstAlongX ? t2 - t1 : t3 - t2;
    const Vector2 pUVY = firstAlongX ? t3 - t2 : t2 - t1;
    // Read before uv0 is stretched below, so the tangent keeps the glyph's own bounds and not the
    // grown ones.
    const Vector2 pUVOriginMin = Vector2::Min(Vector2::Min(t1, t2), t3);
    const Vector2 pUVOriginMax = Vector2::Max(Vector2::Max(t1, t2), t3);
    // A blank glyph's quad has collapsed to a point: there is nothing to stretch, only the shader's inputs to write.
    const float lengthX = pTriangleX.Magnitude();
    const float lengthY = pTriangleY.Magnitude();
    const bool stretches = lengthX > 1e-5f && lengthY > 1e-5f;
    const float signX = pTriangleX.x > 0 ? 1.0f : -1.0f;
    const float signY = pTriangleY.y > 0 ? 1.0f : -1.0f;
    for (int k = 0; k < 3; ++k) {
      UI::Vertex& vertex = triangle[k];
      if (stretches) {
        const float dx = vertex.position.x > centre.x ? outlineWidth : -outlineWidth;
        const float dy = vertex.position.y > centre.y ? outlineWidth : -outlineWidth;
        vertex.position.x += dx;
        vertex.position.y += dy;
        // Moves uv0 by the texture distance that matches the shift; the signs make the result
        // independent of the leg's direction. With a leg 20 long over a u range of 0.10 to 0.30
        // and a width of 2, the right side goes to 0.32 and the left to 0.08.
        const Vector2 uv = XY(vertex.uv0) + pUVX / lengthX * dx * signX + pUVY / lengthY * dy * signY;
        vertex.uv0 = {uv.x, uv.y, 0, 0};
      }
      vertex.tangent = {pUVOriginMin.x, pUVOriginMin.y, pUVOriginMax.x, pUVOriginMax.y};
      vertex.uv3 = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a};
      const Vector2 corner = UV2s[static_cast<size_t>((i + k) % 6)];
      vertex.uv2 = {corner.x, corner.y, outlineWidth, pow};
    }
  }
}

// Corners 0, 1 and 5 take the top colour, the others the bottom one: vertex 11 is corner 5 of quad
// 1, so it is a top corner. The whole colour is replaced, alpha included, so the alpha that the
// text gave these glyphs is lost.
void EmojiTextGradient::ModifyLocalText(std::vector<UI::Vertex>& list) const {
  const Color32 top = ToEffectColor(topColor);
  const Color32 bottom = ToEffectColor(bottomColor);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!emojiIndexHash.contains(static_cast<int>(i / 6))) continue;
    const size_t corner = i % 6;
    list[i].color = corner == 0 || corner == 1 || corner == 5 ? top : bottom;
  }
}

void EmojiTextGradient::Describe(TypeBuilder<EmojiTextGradient>& type) {
  type.PublicField("topColor", &EmojiTextGradient::topColor)
      .PublicField("bottomColor", &EmojiTextGradient::bottomColor)
      .PublicField("outlineColor", &EmojiTextGradient::outlineColor)
      .PublicField("outlineWidth", &EmojiTextGradient::outlineWidth)
      .PublicField("pow", &EmojiTextGradient::pow)
      .Property("TopColor", &EmojiTextGradient::TopColor, &EmojiTextGradient::SetTopColor)
      .Property("BottomColor", &EmojiTextGradient::BottomColor, &EmojiTextGradient::SetBottomColor)
      .Property("OutlineColor", &EmojiTextGradient::OutlineColor, &EmojiTextGradient::SetOutlineColor)
      .Property("OutlineWidth", &EmojiTextGradient::OutlineWidth, &EmojiTextGradient::SetOutlineWidth)
      .Property("Pow", &EmojiTextGradient::Pow, &EmojiTextGradient::SetPow)
      .Method("ModifyMesh", &EmojiTextGradient::ModifyMesh)
      .Alias("EmojiTextSpace.EmojiTextGradient");
}

}  // namespace Halcyra::EmojiTextSpace
