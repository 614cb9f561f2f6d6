/*
 * Holds the vertex channels and sub-meshes in main memory and hands them to the graphics buffers
 * only when those are asked for. Changes to vertex or index data mark the mesh as changed, and the
 * next call of Buffers uploads it once, however many changes came before. Bounds are worked out
 * just as lazily, on the first read after the vertices change. Vertices must be set before the
 * indices that name them, as SetIndices checks against the current vertex count.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/graphics/Primitives.h"
#include "engine/graphics/device/MeshBuffers.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr int mostSubMeshes = 65536;

}  // namespace

Ref<Mesh> Mesh::New() { return Create<Mesh>(); }

Mesh::Mesh() : subMeshes(1) {}
// Defined where MeshBuffers is a complete type, which the unique_ptr needs in order to delete it.
Mesh::~Mesh() = default;

Ref<Object> Mesh::Clone() const {
  const Ref<Mesh> copy = New();
  copy->CopyFrom(*this);
  return copy;
}

void Mesh::MarkChanged() {
  // The version counts changes to the bounds too, whereas needsUpload is set only here, for data
  // that the buffers may hold.
  ++version;
  needsUpload = true;
}

void Mesh::Clear() {
  SetVertices({});
  normals.clear();
  tangents.clear();
  colors.clear();
  for (auto& channel : uvs) channel.clear();
  boneWeights.clear();
  bindPoses.clear();
  // Going through 0 empties the first sub-mesh and resets its topology to Triangles. Setting the
  // count straight to 1 would keep its old indices.
  SetSubMeshCount(0);
  SetSubMeshCount(1);
}

template <class T>
void Mesh::Assign(std::vector<T>& channel, std::span<const T> values) {
  // The values may be a view of this very channel, and a vector must not be assigned from its own
  // elements. A view that starts at the front already has them in place, so cutting the length is
  // enough.
  if (values.data() == channel.data()) {
    channel.resize(values.size());
  } else {
    channel.assign(values.begin(), values.end());
  }
  MarkChanged();
}

const std::vector<Vector4>& Mesh::Uvs(int channel) const { return At(uvs, channel); }

std::vector<Vector2> Mesh::Uvs2(int channel) const {
  std::vector<Vector2> pairs;
  for (const Vector4& uv : Uvs(channel)) pairs.push_back(uv.XY());
  return pairs;
}

void Mesh::SetVertices(std::span<const Vector3> values) {
  Assign(vertices, values);
  boundsAreStale = true;
}

void Mesh::SetNormals(std::span<const Vector3> values) { Assign(normals, values); }
void Mesh::SetTangents(std::span<const Vector4> values) { Assign(tangents, values); }
void Mesh::SetColors(std::span<const Color> values) { Assign(colors, values); }
void Mesh::SetUvs(int channel, std::span<const Vector4> values) { Assign(At(uvs, channel), values); }
void Mesh::SetBoneWeights(std::span<const BoneWeight> values) { Assign(boneWeights, values); }
void Mesh::SetBindPoses(std::span<const Matrix4x4> values) { Assign(bindPoses, values); }

void Mesh::SetColors(std::span<const Color32> values) {
  // Assign wants values of the stored type, so the conversion to Color happens here, element by
  // element.
  colors.assign(values.begin(), values.end());
  MarkChanged();
}

void Mesh::SetUvs(int channel, std::span<const Vector2> values) {
  std::vector<Vector4>& stored = At(uvs, channel);
  // The transform below writes over existing elements, so the room must be there first.
  stored.resize(values.size());
  std::ranges::transform(values, stored.begin(), [](Vector2 uv) { return Vector4(uv.x, uv.y, 0, 0); });
  MarkChanged();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0 || count > mostSubMeshes) throw Error("A mesh cannot have {} sub-meshes", count);
  // Dropped sub-meshes are emptied while the old count still stands, because SetIndices refuses
  // numbers beyond it. Going from 3 to 1 empties sub-meshes 1 and 2.
  for (int dropped = count; dropped < subMeshCount; ++dropped) SetIndices({}, Topology::Triangles, dropped);
  // The vector only grows. Entries past subMeshCount are empty, so loops over all of subMeshes, as
  // in Triangles and MemorySize, gain nothing from them, and a later increase finds them blank.
  if (count > std::ssize(subMeshes)) subMeshes.resize(count);
  subMeshCount = count;
  MarkChanged();
}

void Mesh::CheckSubMesh(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount) throw Error("The mesh \"{}\" has no sub-mesh {}", Name(), subMesh);
}

const std::vector<int>& Mesh::Indices(int subMesh) const {
  CheckSubMesh(subMesh);
  return subMeshes[subMesh].indices;
}

Topology Mesh::GetTopology(int subMesh) const {
  CheckSubMesh(subMesh);
  return subMeshes[subMesh].topology;
}

void Mesh::SetIndices(std::span<const int> indices, Topology topology, int subMesh) {
  CheckSubMesh(subMesh);
  // Seven indices would leave a triangle unfinished. This and the range check come before the
  // first write, so a refused list leaves the mesh as it was.
  if (topology == Topology::Triangles && indices.size() % 3 != 0) throw Error("Triangles need three indices each");
  for (const int count = VertexCount(); const int index : indices) {
    if (index < 0 || index >= count) throw Error("The index {} names none of the mesh's {} vertices", index, count);
  }
  Assign(subMeshes[subMesh].indices, indices);
  subMeshes[subMesh].topology = topology;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
  SetIndices(indices, Topology::Triangles, subMesh);
}

// Joins the triangle lists of all sub-meshes in order and skips other topologies; the indices need
// no shift, since all sub-meshes share the vertices.
std::vector<int> Mesh::Triangles() const {
  std::vector<int> all;
  for (const SubMesh& part : subMeshes) {
    if (part.topology == Topology::Triangles) all.insert(all.end(), part.indices.begin(), part.indices.end());
  }
  return all;
}

const Bounds& Mesh::GetBounds() const {
  // Reads the flag and lowers it in one step, so the vertices are walked once per change.
  if (!std::exchange(boundsAreStale, false)) return bounds;
  // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
  // lies away from it. A mesh without vertices gets an empty box at the origin.
  Vector3 min = vertices.empty() ? Vector3::Zero : vertices.front();
  Vector3 max = min;
  for (const Vector3& vertex : vertices) {
    min = Vector3::Min(min, vertex);
    max = Vector3::Max(max, vertex);
  }
  return bounds = Bounds::MinMax(min, max);
}

// Bounds set by hand last until the vertices are set again or RecalculateBounds is called. Only
// the version moves, so nothing is uploaded again.
void Mesh::SetBounds(const Bounds& value) {
  bounds = value;
  boundsAreStale = false;
  ++version;
}

void Mesh::RecalculateBounds() {
  boundsAreStale = true;
  ++version;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::Zero);
  const std::vector<int> triangles = Triangles();
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vector3 corner = At(vertices, triangles[i]);
    // The cross product is twice as long as the triangle's area, so large triangles weigh more in
    // the sum. Corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) add (0, 0, 1) to each of their vertices.
    const Vector3 area =
        Vector3::Cross(At(vertices, triangles[i + 1]) - corner, At(vertices, triangles[i + 2]) - corner);
    for (size_t j = i; j < i + 3; ++j) normals[triangles[j]] += area;
  }
  // The sums of tiny triangles are shorter than `Normalized` accepts.
  for (Vector3& normal : normals) normal = normal.Magnitude() > 0 ? normal / normal.Magnitude() : Vector3::Up;
  // The normals were written without Assign, so the change is marked here. Vertices that no
  // triangle uses, or whose sum is zero, have ended up pointing up.
  MarkChanged();
}

void Mesh::CopyFrom(const Mesh& other) {
  // This marks the change for all the channels copied directly below, as no upload can come in
  // between. The buffers are not shared; the copy makes its own.
  SetVertices(other.vertices);
  normals = other.normals;
  tangents = other.tangents;
  colors = other.colors;
  uvs = other.uvs;
  boneWeights = other.boneWeights;
  bindPoses = other.bindPoses;
  subMeshes = other.subMeshes;
  subMeshCount = other.subMeshCount;
  // Comes last because SetVertices has marked the bounds stale; this also carries over bounds that
  // were set by hand.
  SetBounds(other.GetBounds());
}

int64_t Mesh::MemorySize() const {
  // Adds up the bytes of the elements in use, not the capacity that the vectors reserve.
  const auto bytesOf = [](const auto&... lists) { return (std::span(lists).size_bytes() + ...); };
  size_t bytes = bytesOf(vertices, normals, tangents, colors, uvs[0], uvs[1], uvs[2], uvs[3], boneWeights, bindPoses);
  for (const SubMesh& part : subMeshes) bytes += bytesOf(part.indices);
  return static_cast<int64_t>(bytes) + (buffers ? buffers->MemorySize() : 0);
}

MeshBuffers& Mesh::Buffers() {
  if (!buffers) buffers = std::make_unique<MeshBuffers>();
  // Lowering the flag as it is read means that ten changes between two calls cost one upload, and
  // an unchanged mesh costs none.
  if (std::exchange(needsUpload, false)) buffers->Upload(*this);
  return *buffers;
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  // The lambdas pick one overload of SetColors and SetUvs by its argument type. Texture
  // coordinates are exposed as pairs here, so z and w are left out on reading and become 0 on
  // writing.
  type.Constructor<>()
      .Static("Primitive", &PrimitiveMesh)
      .Property("VertexCount", &Mesh::VertexCount)
      .Property("Vertices", &Mesh::Vertices, &Mesh::SetVertices)
      .Property("Normals", &Mesh::Normals, &Mesh::SetNormals)
      .Property("Tangents", &Mesh::Tangents, &Mesh::SetTangents)
      .Property("Colors", &Mesh::Colors, [](Mesh& mesh, std::span<const Color> values) { mesh.SetColors(values); })
      .Property("BindPoses", &Mesh::BindPoses, &Mesh::SetBindPoses)
      .Property("BoneWeights", &Mesh::BoneWeights, &Mesh::SetBoneWeights)
      .Property("Bounds", &Mesh::GetBounds, &Mesh::SetBounds)
      .Property("SubMeshCount", &Mesh::SubMeshCount, &Mesh::SetSubMeshCount)
      .Property("Triangles", &Mesh::Triangles)
      .Method("Uvs", &Mesh::Uvs2)
      .Method("SetUvs", [](Mesh& mesh, int channel, std::span<const Vector2> values) { mesh.SetUvs(channel, values); })
      .Method("Indices", &Mesh::Indices, 0)
      .Method("SetIndices", &Mesh::SetIndices, 0)
      .Method("SetTriangles", &Mesh::SetTriangles, 0)
      .Method("Clear", &Mesh::Clear)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals);
}

}  // namespace Vell
