/*
 * Turns the triangles that a subclass builds for one view into a mesh and hands it to the draw
 * list. AddDraws empties a Geometry that all effect renderers share, has Build fill it, then
 * passes its arrays to the renderer's own mesh. What Build adds therefore lasts only until the
 * next renderer's turn.
 */
#include "engine/particles/EffectRenderer.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"

namespace Vell {
namespace {

/// The default material of each blending.
using DefaultMaterials = std::array<Ref<Material>, 2>;

Ref<Texture2D> MakeSoftDot() {
  constexpr int side = 64;
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Pixels 0 to 63 map to -1 to 1, so the circle where alpha reaches 0 just touches the sides.
      const Vector2 place = Vector2(static_cast<float>(x), static_cast<float>(y)) * (2.0f / (side - 1)) - Vector2::One;
      bitmap.At(x, y) = Color::White.WithAlpha(Math::SmoothStep(1, 0, place.Magnitude()));
    }
  }
  Ref<Texture2D> texture = Texture2D::FromBitmap(bitmap, TextureFormat::RGBA32, true);
  texture->SetName("Soft Dot");
  texture->SetWrap(TextureWrap::Clamp);
  return texture;
}

Ref<Material> DefaultMaterial(bool additive) {
  // The flag picks slot 0 or 1. A filled slot is handed out again, so changing this material
  // changes every renderer that wears it.
  Ref<Material>& material = Singleton<DefaultMaterials>::Instance()[additive];
  if (!material) {
    material = Material::New(Shader::Find(additive ? "Vell/Additive" : "Vell/Transparent"));
    material->SetMainTexture(MakeSoftDot());
  }
  return material;
}

}  // namespace

void EffectRenderer::Geometry::AddVertex(const Vector3& position, const Color& color, const Vector2& uv) {
  positions.push_back(position);
  colors.push_back(color);
  uvs.push_back(uv);
}

void EffectRenderer::Geometry::Clear() {
  positions.clear();
  colors.clear();
  uvs.clear();
  indices.clear();
}

void EffectRenderer::OnCreate() {
  // The flag is read just here, so setting it later does not swap the material.
  if (SharedMaterials().empty()) SetSharedMaterial(DefaultMaterial(additive));
}

void EffectRenderer::AddDraws(DrawList& list) {
  Geometry& geometry = Singleton<Geometry>::Instance();
  geometry.Clear();
  Build(list.View(), geometry);
  // A view without triangles makes no mesh and adds no draw.
  if (geometry.indices.empty()) return;

  if (!mesh) mesh = Mesh::New();
  mesh->SetVertices(geometry.positions);
  mesh->SetColors(geometry.colors);
  mesh->SetUvs(0, geometry.uvs);
  mesh->SetTriangles(geometry.indices);
  DrawItem item = NewItem();
  AddForEachMaterial(list, item, *mesh);
}

void EffectRenderer::Describe(TypeBuilder<EffectRenderer>& type) { type.Field("additive", &EffectRenderer::additive); }

}  // namespace Vell
