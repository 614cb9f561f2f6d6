#pragma once

#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector4.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Vell {

class Texture2D;

/// A region of a texture, with a pivot, a border for slicing and an outline mesh.
class Sprite final : public Object {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  /// The region is in pixels and must lie in the texture. The pivot is a fraction of the region.
  static Ref<Sprite> New(const Ref<Texture2D>& texture, const Rect& region, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = 100, const Vector4& border = {});

  /// The picture that the sprite is cut from, whole or in part.
  const Ref<Texture2D>& GetTexture() const { return texture; }

  /// Where the sprite lies in its texture, in pixels from the bottom left.
  const Rect& Region() const { return region; }

  /// Whether it is cut from a larger texture, as the sprites of a sheet or an atlas are.
  bool IsPacked() const;

  /// The pivot in pixels from the region's bottom left.
  Vector2 Pivot() const { return pivot; }

  /// The widths of the edges that slicing does not stretch, in pixels: left, bottom, right, top.
  const Vector4& Border() const { return border; }
  /// How many of the texture's pixels make one unit of the world.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  /// The region's extent around the pivot, in units.
  Bounds GetBounds() const;

  /// The texture coordinates of the region, and of the part inside the border: left, bottom, right, top.
  Vector4 OuterUv() const;
  Vector4 InnerUv() const;

  /// The mesh, in units around the pivot: the region's rectangle unless an outline was set.
  const std::vector<Vector2>& Vertices() const { return vertices; }
  /// The texture coordinates of the mesh's vertices, one for each.
  const std::vector<Vector2>& Uvs() const { return uvs; }
  /// Indices into the vertices, three for each triangle of the mesh.
  const std::vector<int>& Triangles() const { return triangles; }

  /// Replaces the mesh. The points are in pixels from the region's bottom left.
  void SetOutline(const std::vector<Vector2>& points, const std::vector<int>& newTriangles);

  int64_t MemorySize() const override;

 private:
  Ref<Object> Clone() const override;

  Ref<Texture2D> texture;
  Vector2 textureSize;
  Rect region;
  Vector2 pivot;
  Vector4 border;
  float pixelsPerUnit = 100;
  std::vector<Vector2> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
};

}  // namespace Vell
