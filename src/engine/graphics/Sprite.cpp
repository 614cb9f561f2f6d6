/*
 * Cuts a rectangle out of a texture and keeps it as a mesh. New checks the region, stores the
 * pivot in pixels and ends in SetOutline, which turns pixel points into vertices in units and
 * matching texture coordinates. The texture's size is taken once, in New, and the coordinates are
 * worked out from that stored size.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<Sprite> Sprite::New(const Ref<Texture2D>& texture, const Rect& region, Vector2 pivot, float pixelsPerUnit,
                        const Vector4& border) {
  if (!texture) throw Error("A sprite needs a texture");
  const Vector2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // The test is put as a negated "all hold", so that a NaN, which fails each comparison, is
  // rejected too.
  if (!(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 && region.XMax() <= size.x &&
        region.YMax() <= size.y)) {
    throw Error("A sprite's region must lie within its texture of {} x {}", texture->Width(), texture->Height());
  }
  if (!(pixelsPerUnit > 0)) throw Error("A sprite needs more than 0 pixels per unit");

  Ref<Sprite> sprite = Create<Sprite>();
  sprite->texture = texture;
  sprite->textureSize = size;
  sprite->region = region;
  // From a fraction to pixels: (0.5, 0.5) of a 64 x 32 region becomes (32, 16).
  sprite->pivot = Vector2::Scale(pivot, region.Size());
  sprite->border = border;
  sprite->pixelsPerUnit = pixelsPerUnit;
  // This comes last because SetOutline reads the region, pivot, texture size and scale set above.
  // The corners run from the bottom left by way of the top left.
  sprite->SetOutline({{0, 0}, {0, region.height}, region.Size(), {region.width, 0}}, {0, 1, 2, 2, 3, 0});
  return sprite;
}

Ref<Object> Sprite::Clone() const {
  // New takes the pivot as a fraction but the sprite holds pixels, so the pivot is set afterwards,
  // and the mesh that New built around a zero pivot is replaced.
  const Ref<Sprite> copy = New(texture, region, {}, pixelsPerUnit, border);
  copy->pivot = pivot;
  copy->vertices = vertices;
  copy->uvs = uvs;
  copy->triangles = triangles;
  return copy;
}

Bounds Sprite::GetBounds() const {
  return Bounds::MinMax(Vector3(-pivot / pixelsPerUnit), Vector3((region.Size() - pivot) / pixelsPerUnit));
}

bool Sprite::IsPacked() const { return region.width < textureSize.x || region.height < textureSize.y; }

Vector4 Sprite::OuterUv() const {
  return {region.x / textureSize.x, region.y / textureSize.y, region.XMax() / textureSize.x,
          region.YMax() / textureSize.y};
}

Vector4 Sprite::InnerUv() const {
  // The right and top borders are subtracted: 10 pixels on each side of a whole 100 x 100 texture
  // give (0.1, 0.1, 0.9, 0.9).
  return OuterUv() + Vector4(border.x / textureSize.x, border.y / textureSize.y, -border.z / textureSize.x,
                             -border.w / textureSize.y);
}

void Sprite::SetOutline(const std::vector<Vector2>& points, const std::vector<int>& newTriangles) {
  if (newTriangles.size() % 3 != 0) throw Error("A sprite's triangles need three indices each");
  // Bad indices must be found before the old mesh is touched.
  for (const int index : newTriangles) At(points, index);
  triangles = newTriangles;
  vertices.clear();
  uvs.clear();
  for (const Vector2 point : points) {
    vertices.push_back((point - pivot) / pixelsPerUnit);
    uvs.emplace_back((region.x + point.x) / textureSize.x, (region.y + point.y) / textureSize.y);
  }
}

int64_t Sprite::MemorySize() const {
  return static_cast<int64_t>(sizeof(Sprite) + 2 * vertices.size() * sizeof(Vector2) + triangles.size() * sizeof(int));
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Static("New", &Sprite::New, Vector2(0.5F, 0.5F), 100, Vector4::Zero)
      .Property("Texture", &Sprite::GetTexture)
      .Property("Region", &Sprite::Region)
      .Property("Packed", &Sprite::IsPacked)
      .Property("Pivot", &Sprite::Pivot)
      .Property("Border", &Sprite::Border)
      .Property("PixelsPerUnit", &Sprite::PixelsPerUnit)
      .Property("Bounds", &Sprite::GetBounds)
      .Property("Vertices", &Sprite::Vertices)
      .Property("Uvs", &Sprite::Uvs)
      .Property("Triangles", &Sprite::Triangles);
}

}  // namespace Vell
