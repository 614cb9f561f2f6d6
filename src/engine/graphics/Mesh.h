#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Vell {

class Mesh;
class MeshBuffers;

/// How indices join vertices.
enum class Topology {
  Triangles,  ///< Every three indices make a triangle.
  Lines,      ///< Every two indices make a line.
  LineStrip,  ///< Each index after the first draws a line from the one before.
};

/// The four bones that move a vertex, and how much each does.
struct BoneWeight {
  std::array<int, 4> bones{};      ///< Indices, from 0, into the renderer's bones and the mesh's bind poses.
  std::array<float, 4> weights{};  ///< How much each of the bones moves the vertex; together they usually make 1.

  bool operator==(const BoneWeight&) const = default;
};

/// One piece of a combined mesh.
struct MeshPiece {
  Ref<Mesh> mesh;
  int subMesh = 0;  ///< -1 takes all of them.
  Matrix4x4 transform = Matrix4x4::Identity;
};

/// Vertices, and one list of indices for each material. Changes reach the device at the next draw, and setters reuse
/// their storage. A channel is drawn only while it has one element for each vertex; a sub-mesh only while all its
/// indices name a vertex.
class Mesh final : public Object {
 public:
  static constexpr int UvChannels = 4;

  static void Describe(TypeBuilder<Mesh>& type);

  /// An empty mesh: no vertices and one empty sub-mesh.
  static Ref<Mesh> New();

  /// An empty mesh: no vertices and one empty sub-mesh.
  Mesh();
  ~Mesh() override;

  /// Leaves no vertices and one empty sub-mesh.
  void Clear();

  /// How many vertices the mesh has.
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  /// The positions of the vertices, in the mesh's own space.
  const std::vector<Vector3>& Vertices() const { return vertices; }
  /// One direction of length 1 for each vertex, which lighting takes as the surface's facing; empty for none.
  const std::vector<Vector3>& Normals() const { return normals; }
  /// One for each vertex: the direction of the texture's u axis in xyz, and in w 1 or -1 for the side of v.
  const std::vector<Vector4>& Tangents() const { return tangents; }
  /// One colour for each vertex, which shaders multiply in; empty for white.
  const std::vector<Color>& Colors() const { return colors; }
  /// The bones that move each vertex, for a skinned mesh; empty for a mesh that no bones move.
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
  /// For each bone, the inverse of its transform relative to the mesh when the mesh was bound to it.
  const std::vector<Matrix4x4>& BindPoses() const { return bindPoses; }

  /// A channel of texture coordinates: with all four components, or a copy of the first two.
  const std::vector<Vector4>& Uvs(int channel) const;
  /// The first two components of a channel of texture coordinates, 0 to 3; throws for another channel.
  std::vector<Vector2> Uvs2(int channel) const;

  /// Setting the vertices also makes the bounds follow them again.
  void SetVertices(std::span<const Vector3> values);
  void SetNormals(std::span<const Vector3> values);
  void SetTangents(std::span<const Vector4> values);
  void SetColors(std::span<const Color> values);
  void SetColors(std::span<const Color32> values);
  /// Sets a channel of texture coordinates, 0 to 3, one for each vertex; throws for another channel.
  void SetUvs(int channel, std::span<const Vector2> values);
  void SetUvs(int channel, std::span<const Vector4> values);
  void SetBoneWeights(std::span<const BoneWeight> values);
  void SetBindPoses(std::span<const Matrix4x4> values);

  /// How many lists of indices the mesh has, one for each of a renderer's materials.
  int SubMeshCount() const { return subMeshCount; }
  void SetSubMeshCount(int count);
  /// The indices of a sub-mesh, counted from 0. Throws when there is no such sub-mesh.
  const std::vector<int>& Indices(int subMesh) const;
  Topology GetTopology(int subMesh) const;

  /// Throws when an index names no vertex, so set the vertices first.
  void SetIndices(std::span<const int> indices, Topology topology, int subMesh = 0);
  /// Sets a sub-mesh's indices, three for each triangle. Throws when an index names no vertex.
  void SetTriangles(std::span<const int> indices, int subMesh = 0);

  /// The triangles of all sub-meshes as one list.
  std::vector<int> Triangles() const;

  /// Whether the device needs 32 bits for an index rather than 16.
  bool HasWideIndices() const { return vertices.size() > 65535; }

  /// The box around the vertices, unless one was set since they were.
  const Bounds& GetBounds() const;
  void SetBounds(const Bounds& value);
  /// Makes the bounds follow the vertices again, after they were set by hand.
  void RecalculateBounds();

  /// Gives each vertex the area-weighted mean of its triangles' normals.
  void RecalculateNormals();

  /// Becomes the pieces, each moved by its transform: as one sub-mesh, or else as one for each piece.
  void Combine(std::span<const MeshPiece> pieces, bool mergeSubMeshes = true);

  /// Takes all the data of another mesh.
  void CopyFrom(const Mesh& other);

  /// Changes whenever the vertices, the indices or the bounds do.
  unsigned Version() const { return version; }

  int64_t MemorySize() const override;

  /// The device's copy, brought up to date.
  MeshBuffers& Buffers();

 private:
  Ref<Object> Clone() const override;
  struct SubMesh {
    std::vector<int> indices;
    Topology topology = Topology::Triangles;
  };

  template <class T>
  void Assign(std::vector<T>& channel, std::span<const T> values);
  void MarkChanged();
  void Append(const Mesh& source, const Matrix4x4& transform);
  void CheckSubMesh(int subMesh) const;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::array<std::vector<Vector4>, UvChannels> uvs;
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindPoses;
  std::vector<SubMesh> subMeshes;  ///< Those past the count are empty, and kept for their storage.
  int subMeshCount = 1;
  mutable Bounds bounds;
  mutable bool boundsAreStale = true;
  unsigned version = 1;
  bool needsUpload = true;
  std::unique_ptr<MeshBuffers> buffers;
};

}  // namespace Vell
