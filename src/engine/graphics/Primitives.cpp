/*
 * Builds the basic shapes as meshes on first request and keeps them for later ones. PrimitiveMesh
 * looks up a recipe, which adds flat faces or outlines turned about the y axis to a ShapeBuilder.
 * Both kinds go through AddSheet, which lays a grid of vertices and joins them with triangles, and
 * Finish hands the gathered lists to a new mesh.
 */
#include "engine/graphics/Primitives.h"

#include <cmath>
#include <numbers>

#include "engine/base/Error.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Mesh.h"

namespace Vell {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int roundSegments = 24;

/// Gathers sheets of quads into a mesh.
class ShapeBuilder {
 public:
  /// A flat sheet around a centre. Seen from its front, `right` and `up` span it.
  void AddFace(Vector3 center, Vector3 right, Vector3 up, int cells = 1) {
    AddSheet(cells, cells, [&](Vector2 uv, int) {
      AddVertex(center + right * (uv.x - 0.5F) + up * (uv.y - 0.5F), Vector3::Cross(up, right).Normalized(),
                right.Normalized(), uv);
    });
  }

  /// One point of an outline that is turned about the y axis; x is the distance from the axis.
  struct Ring {
    Vector2 position;
    Vector2 normal;
    float v;
  };

  /// The rings run from the bottom to the top.
  void AddTurned(const std::vector<Ring>& rings) {
    // The last column repeats the positions of the first, but with u at 1 instead of 0, so the
    // texture closes without running backwards. The ring's own v replaces the grid's, because
    // rings need not be evenly spaced.
    AddSheet(roundSegments, static_cast<int>(rings.size()) - 1, [&](Vector2 uv, int row) {
      const Ring& ring = rings[row];
      const Vector3 outward(std::cos(2 * pi * uv.x), 0, std::sin(2 * pi * uv.x));
      AddVertex(outward * ring.position.x + Vector3::Up * ring.position.y,
                outward * ring.normal.x + Vector3::Up * ring.normal.y, {-outward.z, 0, outward.x}, {uv.x, ring.v});
    });
  }

  Ref<Mesh> Finish() const {
    Ref<Mesh> mesh = Mesh::New();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTangents(tangents);
    mesh->SetUvs(0, uvs);
    mesh->SetTriangles(triangles);
    return mesh;
  }

 private:
  // Calls addPoint once for each grid point, and it must add exactly one vertex, since the indices
  // are worked out from the count. One cell starting at vertex 0 has its upper row at 2 and gives
  // the triangles 0 2 3 and 3 1 0.
  template <class AddPoint>
  void AddSheet(int columns, int rows, AddPoint addPoint) {
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const auto corner = static_cast<int>(vertices.size());
        const int above = corner + columns + 1;
        addPoint(Vector2(static_cast<float>(column) / static_cast<float>(columns),
                         static_cast<float>(row) / static_cast<float>(rows)),
                 row);
        // The last row and column only close the cells before them and start none of their own.
        if (row == rows || column == columns) continue;
        triangles.insert(triangles.end(), {corner, above, above + 1, above + 1, corner + 1, corner});
      }
    }
  }

  void AddVertex(Vector3 position, Vector3 normal, Vector3 tangent, Vector2 uv) {
    vertices.push_back(position);
    normals.push_back(normal);
    tangents.emplace_back(tangent, -1);
    uvs.push_back(uv);
  }

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
};

void AddCube(ShapeBuilder& shape) {
  for (const Vector3 normal :
       {Vector3::Back, Vector3::Forward, Vector3::Left, Vector3::Right, Vector3::Up, Vector3::Down}) {
    // Must not be parallel to the normal, or the cross product below would be zero and the face
    // would collapse.
    const Vector3 up = normal.y == 0 ? Vector3::Up : Vector3::Forward;
    shape.AddFace(normal * 0.5F, Vector3::Cross(normal, up), up);
  }
}

/// Two half spheres whose centres lie that far apart.
void AddRounded(ShapeBuilder& shape, float gap) {
  constexpr int steps = 8;
  std::vector<ShapeBuilder::Ring> rings;
  for (const float half : {0.0F, 1.0F}) {
    // Without a gap both halves share the middle ring, so the upper one skips it: a sphere has 17
    // rings. A capsule keeps both, and the wall stretches between them.
    for (int step = half > 0 && gap == 0 ? 1 : 0; step <= steps; ++step) {
      const float v = (half + static_cast<float>(step) / steps) / 2;
      const Vector2 normal(std::sin(pi * v), -std::cos(pi * v));
      // The texture's v follows the height of the gap too. With a gap of 1, the lower half takes 0
      // to 0.25, the wall 0.25 to 0.75 and the upper half the rest.
      rings.push_back({normal * 0.5F + Vector2(0, (half - 0.5F) * gap), normal, (v + half * gap) / (1 + gap)});
    }
  }
  shape.AddTurned(rings);
}

void AddCylinder(ShapeBuilder& shape) {
  // Three separate sheets give the rims two sets of normals, which keeps the edges sharp. The
  // outline runs out from the axis, up the wall and back in, so that all the triangles face
  // outward.
  shape.AddTurned({{{0, -1}, {0, -1}, 0}, {{0.5F, -1}, {0, -1}, 1}});
  shape.AddTurned({{{0.5F, -1}, {1, 0}, 0}, {{0.5F, 1}, {1, 0}, 1}});
  shape.AddTurned({{{0.5F, 1}, {0, 1}, 0}, {{0, 1}, {0, 1}, 1}});
}

struct Recipe {
  const char* name;
  void (*add)(ShapeBuilder&);
};

/// In the order of `Primitive`.
constexpr std::array<Recipe, 6> recipes{{
    {"Quad", [](ShapeBuilder& shape) { shape.AddFace({}, Vector3::Right, Vector3::Up); }},
    {"Plane", [](ShapeBuilder& shape) { shape.AddFace({}, Vector3::Right * 10, Vector3::Forward * 10, 10); }},
    {"Cube", AddCube},
    {"Sphere", [](ShapeBuilder& shape) { AddRounded(shape, 0); }},
    {"Cylinder", AddCylinder},
    {"Capsule", [](ShapeBuilder& shape) { AddRounded(shape, 1); }},
}};

struct PrimitiveMeshes {
  std::array<Ref<Mesh>, recipes.size()> meshes;
};

}  // namespace

Ref<Mesh> PrimitiveMesh(Primitive shape) {
  const auto index = static_cast<int>(shape);
  // A reference into the kept meshes, so the assignment below also fills the store. Later calls
  // return the same mesh, and a change made to it shows wherever that shape is used.
  Ref<Mesh>& mesh = At(Singleton<PrimitiveMeshes>::Instance().meshes, index);
  if (mesh) return mesh;
  ShapeBuilder builder;
  recipes[index].add(builder);
  mesh = builder.Finish();
  mesh->SetName(recipes[index].name);
  return mesh;
}

}  // namespace Vell
