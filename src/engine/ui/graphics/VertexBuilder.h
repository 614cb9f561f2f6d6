#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Vell::UI {

/// A vertex of a graphic, in the graphic's own space.
struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
};

/// The vertices and triangles of a graphic while its mesh is built and modified. Clearing keeps the storage.
class VertexBuilder {
 public:
  static void Describe(TypeBuilder<VertexBuilder>& type);

  /// Empties the vertices and triangles.
  void Clear();
  /// How many vertices have been added; their indices run from 0.
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  /// How many indices have been added, three for each triangle.
  int IndexCount() const { return static_cast<int>(indices.size()); }
  std::span<Vertex> Vertices() { return vertices; }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const int> Indices() const { return indices; }

  void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }
  /// Adds a vertex at a position in the graphic's space, with a colour and texture coordinates; it joins no triangle
  /// until one names it.
  void AddVertex(const Vector3& position, Color32 color, Vector2 uv);
  /// A mesh that ends with an index that names no vertex is logged and not drawn.
  void AddTriangle(int a, int b, int c);
  /// Four corners as the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(std::span<const Vertex, 4> corners);
  /// A quad whose corners run clockwise from bottom left.
  void AddRect(const Rect& rect, Color32 color, const Rect& uv);

  /// Replaces the stream by three vertices for every triangle: six for a quad, its corners 0, 1, 2, 2, 3, 0.
  void GetTriangleStream(std::vector<Vertex>& stream) const;
  /// Adds a triangle for every three vertices.
  void AddTriangleStream(std::span<const Vertex> stream);

 private:
  void JoinLastQuad();

  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace Vell::UI
