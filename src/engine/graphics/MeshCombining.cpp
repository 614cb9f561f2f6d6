/*
 * Joins several meshes into one. Combine takes the pieces in order, shifts each one's indices past
 * the vertices gathered so far, then has Append add the moved vertices and their channels.
 */
#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"

namespace Vell {
namespace {

/// Appends a piece's channel, padding wherever the pieces so far or this one lack it.
template <class T, class Convert = std::identity>
void AppendChannel(std::vector<T>& combined, size_t start, const std::vector<T>& piece, size_t count, const T& missing,
                   Convert convert = {}) {
  // A channel stays empty until a piece brings it, and the vertices before it are then filled in.
  // After 4 vertices without colours, a piece of 3 with them gives 4 white entries and 3 of its
  // own.
  if (piece.size() == count && count > 0) {
    combined.resize(start, missing);
    std::ranges::transform(piece, std::back_inserter(combined), convert);
  } else if (!combined.empty()) {
    combined.resize(start + count, missing);
  }
}

}  // namespace

void Mesh::Append(const Mesh& source, const Matrix4x4& transform) {
  const size_t start = vertices.size();
  const size_t count = source.vertices.size();
  // Normals need the inverse transpose to stay at right angles to the surface when the scale
  // differs between axes.
  const Matrix4x4 normalTransform = transform.Inverse().Transposed();
  const float handedness = transform.Determinant() < 0 ? -1 : 1;
  for (const Vector3& vertex : source.vertices) vertices.push_back(transform.MultiplyPoint3x4(vertex));
  AppendChannel(normals, start, source.normals, count, Vector3::Up,
                [&](Vector3 normal) { return normalTransform.MultiplyVector(normal).Normalized(); });
  AppendChannel(tangents, start, source.tangents, count, Vector4::Zero, [&](Vector4 tangent) {
    return Vector4(transform.MultiplyVector(tangent.XYZ()).Normalized(), tangent.w * handedness);
  });
  AppendChannel(colors, start, source.colors, count, Color::White);
  AppendChannel(boneWeights, start, source.boneWeights, count, BoneWeight());
  for (int i = 0; i < UvChannels; ++i) AppendChannel(uvs[i], start, source.uvs[i], count, Vector4::Zero);
}

void Mesh::Combine(std::span<const MeshPiece> pieces, bool mergeSubMeshes) {
  // The result is built apart, so a failure changes nothing and this mesh may be one of the pieces.
  const Owned<Mesh> result = New();
  result->SetSubMeshCount(mergeSubMeshes ? 1 : static_cast<int>(pieces.size()));
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MeshPiece& piece = pieces[i];
    // Without merging, a null piece leaves its sub-mesh empty, so later ones keep their piece's
    // number.
    if (!piece.mesh) continue;
    const bool all = piece.subMesh == -1;
    if (!all && piece.mesh->GetTopology(piece.subMesh) != Topology::Triangles) {
      throw Error("Only triangles can be combined");
    }
    std::vector<int> indices = all ? piece.mesh->Triangles() : piece.mesh->Indices(piece.subMesh);
    // A mirroring transform turns triangles inside out. Reversing the whole list turns them back:
    // 0 1 2 3 4 5 becomes 5 4 3 2 1 0, still grouped in threes.
    if (piece.transform.Determinant() < 0) std::ranges::reverse(indices);
    std::vector<int>& combined = result->subMeshes[mergeSubMeshes ? 0 : i].indices;
    // Must run before Append, which raises the vertex count used as the offset here.
    for (const int index : indices) combined.push_back(result->VertexCount() + index);
    result->Append(*piece.mesh, piece.transform);
  }
  CopyFrom(*result);
}

}  // namespace Vell
