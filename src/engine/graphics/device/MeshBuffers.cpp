/*
 * Copies a mesh into one vertex buffer and one index buffer, and draws runs of its sub-meshes.
 * Upload records the input layout in the vertex array and a range for each sub-mesh; Draw relies
 * on both, so an Upload must come first. A channel that the mesh lacks is switched off, and
 * shaders then read the context's constant value for that input.
 */
#include "engine/graphics/device/MeshBuffers.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/device/GlState.h"

namespace Vell {
namespace {

/// The locations of the vertex inputs in Prelude.glsl.
enum Input : GLuint { Position, Normal, Tangent, VertexColor, Uv0, Uv1, Uv2, Uv3, Bones, Weights };

/// In the order of `Topology`.
constexpr GLenum modes[] = {GL_TRIANGLES, GL_LINES, GL_LINE_STRIP};

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void EnableInput(GLuint input, bool enabled) {
  enabled ? glEnableVertexAttribArray(input) : glDisableVertexAttribArray(input);
}

}  // namespace

void MeshBuffers::SetMissingChannels() {
  // The loop also zeroes the vertex colour, so white has to be set after it.
  for (GLuint input = Tangent; input <= Uv3; ++input) glVertexAttrib4f(input, 0, 0, 0, 0);
  glVertexAttrib4f(Normal, 0, 1, 0, 0);
  glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
}

void MeshBuffers::Upload(const Mesh& mesh) {
  const GlCallTimer timer;
  usage = usage == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;  // A mesh that changes once will change again.
  // The vertex array must be bound first, because it records the input pointers and the index
  // buffer that the steps below set.
  GlState::Get().BindVertexArray(vertexArray.Name());
  UploadVertices(mesh);
  wideIndices = mesh.HasWideIndices();
  wideIndices ? UploadIndices<uint32_t>(mesh) : UploadIndices<uint16_t>(mesh);
  ++GlState::counters.dataUploads;
}

void MeshBuffers::UploadVertices(const Mesh& mesh) {
  const size_t count = mesh.Vertices().size();
  // A channel counts only when it has an entry for each vertex; any other size gives an empty
  // span.
  const auto bytesOf = [count](const auto& channel) {
    return std::as_bytes(std::span(channel).first(channel.size() == count ? count : 0));
  };
  // By input; the bone weights fill the last two.
  const std::span<const std::byte> channels[] = {
      bytesOf(mesh.Vertices()), bytesOf(mesh.Normals()), bytesOf(mesh.Tangents()),
      bytesOf(mesh.Colors()),   bytesOf(mesh.Uvs(0)),    bytesOf(mesh.Uvs(1)),
      bytesOf(mesh.Uvs(2)),     bytesOf(mesh.Uvs(3)),    bytesOf(mesh.BoneWeights())};
  vertexBytes = 0;
  for (const auto& channel : channels) vertexBytes += std::ssize(channel);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, usage);

  // Channels lie one after another: with 3 vertices, the positions take bytes 0 to 35 and the
  // normals start at 36.
  size_t offset = 0;
  for (GLuint input = Position; input <= Bones; ++input) {
    const std::span<const std::byte> channel = channels[input];
    EnableInput(input, !channel.empty());
    if (channel.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(channel), channel.data());
    if (input == Bones) {
      // Bone numbers must reach the shader as integers, which takes the `I` call. Both inputs step
      // by the whole struct.
      glVertexAttribIPointer(Bones, 4, GL_INT, sizeof(BoneWeight), AsOffset(offset));
      glVertexAttribPointer(Weights, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeight),
                            AsOffset(offset + offsetof(BoneWeight, weights)));
    } else {
      glVertexAttribPointer(input, input <= Normal ? 3 : 4, GL_FLOAT, GL_FALSE, 0, AsOffset(offset));
    }
    offset += channel.size();
  }
  hasBoneWeights = !channels[Bones].empty();
  EnableInput(Weights, hasBoneWeights);
}

template <class Index>
void MeshBuffers::UploadIndices(const Mesh& mesh) {
  static std::vector<Index> all;
  all.clear();
  ranges.clear();
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const std::vector<int>& indices = mesh.Indices(subMesh);
    // A sub-mesh with an index past the last vertex gets a count of 0 and is not left out, so that
    // `ranges` still lines up with the sub-mesh numbers. The empty check comes first because `max`
    // needs an element.
    const bool drawable = !indices.empty() && std::ranges::max(indices) < mesh.VertexCount();
    const GLenum mode = modes[static_cast<size_t>(mesh.GetTopology(subMesh))];
    ranges.push_back({mode, all.size(), drawable ? static_cast<int>(indices.size()) : 0});
    if (drawable) all.insert(all.end(), indices.begin(), indices.end());
  }
  indexBytes = static_cast<int64_t>(all.size() * sizeof(Index));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, all.data(), usage);
}

void MeshBuffers::Draw(int subMesh, int firstIndex, int indexCount, int instances) const {
  const Range& range = ranges[subMesh];
  const int first = std::clamp(firstIndex, 0, range.count);
  // With 36 indices, a first of 30 and a count of -1 give min(36, 6) = 6; a first of 40 is clamped
  // to 36 and leaves 0.
  const int count = std::min(indexCount < 0 ? range.count : indexCount, range.count - first);
  if (count == 0) return;
  GlState::Get().BindVertexArray(vertexArray.Name());
  glDrawElementsInstanced(range.mode, count, wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                          AsOffset((range.start + first) * (wideIndices ? 4 : 2)), instances);
  ++GlState::counters.drawCalls;
  if (range.mode == GL_TRIANGLES) GlState::counters.triangles += int64_t{count} / 3 * instances;
}

}  // namespace Vell
