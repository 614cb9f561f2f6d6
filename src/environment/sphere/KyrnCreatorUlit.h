#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/graphics/Mesh.h"

namespace Halcyra {

/// How a picture lies on a sphere. The value's name ends the mesh's name.
enum class UVMode {
  Sphere,              ///< By longitude and latitude.
  Panorama,            ///< By longitude, over the upper half.
  PanoramaMirrorDown,  ///< The same, mirrored onto the lower half.
  Dome,                ///< Seen from above, over the upper half.
  DomeMirrorDown,      ///< The same, mirrored onto the lower half.
  DomeDouble,          ///< The two halves side by side.
  FishEyeMirrored,     ///< Seen along z, with the back mirroring the front.
  FishEye360,          ///< Seen along z, over the whole sphere.
};

/// Builds spheres for skies: an octahedron whose edges are split and whose corners are pushed onto the unit sphere.
/// `Create` does it all; the steps it takes are public so that tools can build other shapes the same way.
class KyrnCreatorUlit {
 public:
  static void Describe(Vell::TypeBuilder<KyrnCreatorUlit>& type);

  /// A sphere in the making: its mesh and the lists that go into it, made at their final size and written by index.
  struct MeshData {
    static void Describe(Vell::TypeBuilder<MeshData>& type);

    /// Gives the mesh its vertices, normals, tangents, texture coordinates and triangles, and so its bounds.
    void Apply() const;
    /// Sets the first component of one texture coordinate.
    void ChangeUVX(int index, float x);

    Vell::Ref<Vell::Mesh> Mesh;           ///< The mesh that `Apply` fills.
    std::vector<int> Triangles;           ///< Three vertex indices per triangle.
    std::vector<Vell::Vector3> Vertices;  ///< Positions on the unit sphere.
    std::vector<Vell::Vector3> Normals;   ///< One per vertex, pointing out.
    std::vector<Vell::Vector4> Tangents;  ///< One per vertex; w gives the bitangent's side.
    std::vector<Vell::Vector2> UV;        ///< One texture coordinate per vertex, by the chosen mapping.
  };

  /// A triangle as it was before the seams were split, and which of its corners lie on one.
  struct SharedTriangle {
    int Index = 0;  ///< Where its first corner is in `Triangles`.
    int A = 0;
    bool AShared = false;
    int B = 0;
    bool BShared = false;
    int C = 0;
    bool CShared = false;
  };

  /// Tells exact positions apart.
  struct PositionHash {
    size_t operator()(const Vell::Vector3& position) const;
  };
  /// The triangles recorded at each seam position, in the order the positions were first met.
  using TriangleList = Vell::OrderedMap<Vell::Vector3, std::vector<SharedTriangle>, PositionHash>;

  /// A sphere of radius 1 from an octahedron whose edges are halved `resolution` times, clamped to 0 to 6 with a
  /// warning. Its name is `name` and then the mapping's. No triangle shares a vertex on a coordinate plane, so none
  /// reaches across a seam of the picture. Throws for an unknown mapping.
  static Vell::Ref<Vell::Mesh> Create(const std::string& name, int resolution, UVMode uvMode);

  /// A new mesh named `name` and `meshNameSuffix`, with lists already holding their zero entries.
  static MeshData CreateMesh(const std::string& name, int verticesCapacity, int trianglesCapacity,
                             const std::string& meshNameSuffix);
  /// Vertices, triangles and the finishing steps, for `resolution` segments along each edge of the octahedron.
  static void CreateInternal(MeshData& m, int resolution, UVMode uvMode);
  /// The triangles between a ring of the lower half and the shorter one below it; returns the next triangle position.
  static int CreateLowerStrip(int steps, int vTop, int vBottom, int t, MeshData& m);
  /// The triangles between a ring of the upper half and the longer one below it; returns the next triangle position.
  static int CreateUpperStrip(int steps, int vTop, int vBottom, int t, MeshData& m);
  /// `steps` vertices from just after `from` up to `to`, written from `v`; returns the next vertex index.
  static int CreateVertexLine(const Vell::Vector3& from, const Vell::Vector3& to, int steps, int v, MeshData& m);
  /// Puts every vertex on the unit sphere and makes it its own normal.
  static void CreateNormals(MeshData& m);
  /// Tangents along the lines of latitude; the poles get fixed ones.
  static void CreateTangents(MeshData& m);
  /// Gives every triangle corner that lies on a coordinate plane a vertex of its own.
  static void FixVertices(MeshData& m);
  /// When `v` lies on a coordinate plane, flags the corner, records a copy of `t` at its position and counts it.
  static void AddTriangleIfNeeded(TriangleList& triangleList, const Vell::Vector3& v, SharedTriangle& t, bool& shareVar,
                                  int& counter);
  /// Splits each flagged corner of the triangles recorded at `point`.
  static void FixTriangle(const Vell::Vector3& point, const std::vector<SharedTriangle>& triangleList, MeshData& m);
  /// Gives the corner at `triangleIndex` a new vertex at `vertice` whose normal leans towards the triangle's other
  /// corners `p1` and `p2`, so the mapping picks the triangle's side of the seam.
  static void FixTriangle(const Vell::Vector3& vertice, const Vell::Vector3& p1, const Vell::Vector3& p2,
                          int triangleIndex, MeshData& m);
  /// Texture coordinates from the normals. Throws "Invalid uv mode: " for a value outside the table.
  static void CreateUV(MeshData& m, UVMode uvMode);

  /// Brings a value from -1 to 2 into 0 to 1.
  static constexpr float WrapFloat(float v) { return v < 0 ? v + 1 : v > 1 ? v - 1 : v; }

  /// Whether a ray of unit direction passes through a sphere, given as its centre and squared radius; then for how
  /// long it is inside, and how far it travels before that, both within `rayLength`.
  static bool RaySphereIntersect(const Vell::Vector3& rayOrigin, const Vell::Vector3& rayDir, float rayLength,
                                 const Vell::Vector4& spherePosition, float& intersectAmount, float& distanceToSphere);
};

}  // namespace Halcyra
