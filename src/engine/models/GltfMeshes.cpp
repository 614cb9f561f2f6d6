/*
 * Builds an engine mesh from a glTF mesh by laying the vertices of its primitives end to end in
 * shared arrays and giving each primitive a sub-mesh, whose indices are shifted to its own stretch
 * of them. Attributes fixes the vertex count of each primitive first, and whatever is read later
 * must match these counts so that the arrays stay parallel. The values are converted to the
 * engine's space while they are read, and the winding of the triangles is turned to suit. Missing
 * normals are calculated last, since they need both positions and triangles.
 */
#include "engine/models/GltfMeshes.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"

namespace Vell {
namespace {

using Element = GltfFile::Element;

/// Gathers the attributes of a mesh's primitives, one primitive after the other.
class Attributes {
 public:
  Attributes(const GltfFile& file, const tinygltf::Mesh& source) : file(file), source(source) {
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // The count of the positions is the measure for every other attribute, so a primitive
      // without them is refused before anything is read.
      const auto positions = primitive.attributes.find("POSITION");
      if (positions == primitive.attributes.end()) throw Error("mesh '{}' has no positions", source.name);
      counts.push_back(At(file->accessors, positions->second).count);
    }
  }

  size_t VertexCount(size_t primitive) const { return counts[primitive]; }

  /// Empty when no primitive has the attribute; those that lack it get `missing`.
  template <class Convert>
  auto Read(const std::string& name, const Element& missing, Convert convert) const {
    // The decay matters for std::identity, which returns a reference that a vector cannot hold.
    std::vector<std::decay_t<decltype(convert(missing))>> values;
    const auto hasIt = [&](const tinygltf::Primitive& primitive) { return primitive.attributes.contains(name); };
    if (std::ranges::none_of(source.primitives, hasIt)) return values;
    for (size_t i = 0; i < counts.size(); ++i) {
      const tinygltf::Primitive& primitive = source.primitives[i];
      // The filler goes through `convert` like real data, so `missing` is given in the file's
      // space. With primitives of 4 and 3 vertices, where only the first has the attribute, 4 read
      // values are followed by 3 fillers.
      const auto elements =
          hasIt(primitive) ? file.Elements(primitive.attributes.at(name)) : std::vector<Element>(counts[i], missing);
      if (elements.size() != counts[i]) throw Error("{} of mesh '{}' is of the wrong length", name, source.name);
      for (const Element& element : elements) values.push_back(convert(element));
    }
    return values;
  }

 private:
  const GltfFile& file;
  const tinygltf::Mesh& source;
  std::vector<size_t> counts;
};

std::vector<BoneWeight> ReadBoneWeights(const Attributes& attributes) {
  const auto joints = attributes.Read("JOINTS_0", {}, std::identity());
  const auto weights = attributes.Read("WEIGHTS_0", {}, std::identity());
  // Each of the two lists is either empty or covers all vertices, so the shorter one is empty when
  // the mesh lacks joints or weights, and then there are no bone weights.
  std::vector<BoneWeight> result(std::min(joints.size(), weights.size()));
  for (size_t vertex = 0; vertex < result.size(); ++vertex) {
    const float sum = std::reduce(weights[vertex].begin(), weights[vertex].end());
    for (size_t i = 0; i < 4; ++i) {
      // A bone without weight becomes 0, so that a meaningless joint number in an unused slot does
      // not get into the mesh.
      result[vertex].bones[i] = weights[vertex][i] > 0 ? Math::ToInt(joints[vertex][i]) : 0;
      // Scales the weights to a sum of 1: 1, 1, 2, 0 become 0.25, 0.25, 0.5, 0. A vertex whose
      // weights are all zero follows bone 0 alone, which avoids a division by zero.
      result[vertex].weights[i] = sum > 0 ? weights[vertex][i] / sum : i == 0;
    }
  }
  return result;
}

/// Front faces run anticlockwise in the file and clockwise here.
std::vector<int> ClockwiseTriangles(const std::vector<int>& indices, int mode) {
  std::vector<int> triangles;
  const bool isJoined = mode == TINYGLTF_MODE_TRIANGLE_STRIP || mode == TINYGLTF_MODE_TRIANGLE_FAN;
  // Indices left over at the end are dropped: a list of 7 gives the triangles at 0 and 3. Adding
  // to `i` instead of subtracting from the unsigned size keeps lists of fewer than two indices
  // from wrapping round.
  for (size_t i = 0; i + 2 < indices.size(); i += isJoined ? 1 : 3) {
    // Every second triangle of a strip already runs the other way, so only the even ones are
    // turned: a strip 0, 1, 2, 3 gives 0, 2, 1 and then 1, 2, 3. The second triangle of a fan is
    // 0, 3, 2.
    const size_t turned = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
    const int first = indices[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i];
    triangles.insert(triangles.end(), {first, indices[i + 2 - turned], indices[i + 1 + turned]});
  }
  return triangles;
}

void SetSubMesh(Mesh& mesh, int subMesh, std::vector<int> indices, int mode) {
  // A loop is drawn as a strip that returns to its start: 5, 6, 7 becomes 5, 6, 7, 5.
  if (mode == TINYGLTF_MODE_LINE_LOOP && !indices.empty()) indices.push_back(indices.front());
  // The sub-mesh of a point primitive stays without indices but keeps its number, so the materials
  // of later primitives still match.
  if (mode == TINYGLTF_MODE_POINTS) return;
  if (mode == TINYGLTF_MODE_LINE) {
    mesh.SetIndices(indices, Topology::Lines, subMesh);
  } else if (mode == TINYGLTF_MODE_LINE_LOOP || mode == TINYGLTF_MODE_LINE_STRIP) {
    mesh.SetIndices(indices, Topology::LineStrip, subMesh);
  } else {
    mesh.SetTriangles(ClockwiseTriangles(indices, mode), subMesh);
  }
}

void ReadIndices(const GltfFile& file, const tinygltf::Mesh& source, const Attributes& attributes, Mesh& mesh) {
  mesh.SetSubMeshCount(static_cast<int>(source.primitives.size()));
  int firstVertex = 0;
  for (size_t i = 0; i < source.primitives.size(); ++i) {
    const tinygltf::Primitive& primitive = source.primitives[i];
    const auto vertexCount = static_cast<int>(attributes.VertexCount(i));
    std::vector<int> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = file.Integers(primitive.indices);
    for (int& index : indices) {
      // The check comes before the shift. Afterwards, index 4 of a primitive with 4 vertices would
      // pass for the first vertex of the next one.
      if (index < 0 || index >= vertexCount) throw Error("mesh '{}' has an index without a vertex", source.name);
      index += firstVertex;
    }
    SetSubMesh(mesh, static_cast<int>(i), std::move(indices), primitive.mode);
    firstVertex += vertexCount;
  }
}

}  // namespace

Ref<Mesh> ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& source) {
  const Attributes attributes(file, source);
  // Mirroring reverses the cross product of normal and tangent, so the sign in the fourth
  // component turns along with x.
  const auto toTangent = [](const Element& value) { return Vector4(-value[0], value[1], value[2], -value[3]); };
  const auto toColor = [](const Element& value) { return Color(value[0], value[1], value[2], value[3]).Gamma(); };
  // Pictures start at the top in the file and at the bottom here.
  const auto toUv = [](const Element& value) { return Vector2(value[0], 1 - value[1]); };

  Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(attributes.Read("POSITION", {}, &MirrorVector));
  mesh->SetNormals(attributes.Read("NORMAL", {0, 1, 0}, &MirrorVector));
  mesh->SetTangents(attributes.Read("TANGENT", {1, 0, 0, 1}, toTangent));
  mesh->SetColors(attributes.Read("COLOR_0", {1, 1, 1, 1}, toColor));
  for (int channel = 0; channel < Mesh::UvChannels; ++channel) {
    mesh->SetUvs(channel, attributes.Read(fmt::format("TEXCOORD_{}", channel), {}, toUv));
  }
  mesh->SetBoneWeights(ReadBoneWeights(attributes));
  ReadIndices(file, source, attributes, *mesh);
  // This is for meshes in which no primitive has normals; if one has them, the others were filled
  // with the upward default.
  if (mesh->Normals().empty()) mesh->RecalculateNormals();
  return mesh;
}

}  // namespace Vell
