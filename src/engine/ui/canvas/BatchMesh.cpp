/*
 * Gathers the vertices of many graphics into one set of arrays and hands them to a mesh in one go.
 * Begin empties the arrays and fixes the extra channels, Append adds a piece already placed and
 * tinted, and End uploads the result. The arrays belong to a singleton and not to the batch, so
 * the three calls of one batch must not interleave with those of another.
 */
#include "engine/ui/canvas/BatchMesh.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "engine/graphics/Mesh.h"

namespace Vell::UI {
namespace {

/// The channels of the mesh that is being put together.
struct Staging {
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::array<std::vector<Vector4>, Mesh::UvChannels> uvs;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<int> indices;
};

}  // namespace

void BatchMesh::Begin(ShaderChannels extraChannels) {
  channels = extraChannels;
  Staging& staging = Singleton<Staging>::Instance();
  // Clearing a vector keeps its capacity, so later batches can fill the arrays without allocating
  // again.
  staging.positions.clear();
  staging.colors.clear();
  for (std::vector<Vector4>& uvs : staging.uvs) uvs.clear();
  staging.normals.clear();
  staging.tangents.clear();
  staging.indices.clear();
}

void BatchMesh::Append(const VertexBuilder& piece, const Matrix4x4& placement, const Color& tint) {
  Staging& staging = Singleton<Staging>::Instance();
  const int first = static_cast<int>(staging.positions.size());
  // A piece counts its vertices from 0. With 4 vertices already staged, its index 2 becomes 6.
  for (const int index : piece.Indices()) staging.indices.push_back(first + index);
  for (const Vertex& vertex : piece.Vertices()) {
    staging.positions.push_back(placement.MultiplyPoint3x4(vertex.position));
    staging.colors.push_back(Color(vertex.color) * tint);
    staging.uvs[0].push_back(vertex.uv0);
  }
  const auto copy = [&]<class T>(ShaderChannels channel, std::vector<T>& to, T Vertex::*member) {
    // The choice is fixed in Begin, so a channel is filled for every piece or stays empty, and a
    // filled one is as long as the positions.
    if (!Includes(channels, channel)) return;
    for (const Vertex& vertex : piece.Vertices()) to.push_back(vertex.*member);
  };
  copy(ShaderChannels::TexCoord1, staging.uvs[1], &Vertex::uv1);
  copy(ShaderChannels::TexCoord2, staging.uvs[2], &Vertex::uv2);
  copy(ShaderChannels::TexCoord3, staging.uvs[3], &Vertex::uv3);
  copy(ShaderChannels::Normal, staging.normals, &Vertex::normal);
  copy(ShaderChannels::Tangent, staging.tangents, &Vertex::tangent);
}

void BatchMesh::End() {
  const Staging& staging = Singleton<Staging>::Instance();
  if (!mesh) {
    mesh = Mesh::New();
    mesh->SetName("UI batch");
  }
  // The old triangles go first, as they could point past the end of a shorter list of new
  // vertices.
  mesh->Clear();
  mesh->SetVertices(staging.positions);
  mesh->SetColors(staging.colors);
  for (int channel = 0; channel < Mesh::UvChannels; ++channel) mesh->SetUvs(channel, staging.uvs[channel]);
  mesh->SetNormals(staging.normals);
  mesh->SetTangents(staging.tangents);
  mesh->SetTriangles(staging.indices);
}

Mesh* BatchMesh::GetMesh() const { return mesh.Get(); }

}  // namespace Vell::UI
