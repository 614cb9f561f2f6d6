#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/device/GpuHandle.h"

namespace Vell {

class Mesh;

/// A mesh's vertices and indices on the device.
class MeshBuffers {
 public:
  /// Tells the context what shaders read from a channel that a mesh lacks.
  static void SetMissingChannels();

  void Upload(const Mesh& mesh);

  /// Draws a run of a sub-mesh's indices with the current program and state. A count of -1 runs to the end.
  void Draw(int subMesh, int firstIndex, int indexCount, int instances) const;

  bool HasBoneWeights() const { return hasBoneWeights; }
  int64_t MemorySize() const { return vertexBytes + indexBytes; }

 private:
  struct Range {
    unsigned mode = 0;
    size_t start = 0;
    int count = 0;
  };

  void UploadVertices(const Mesh& mesh);
  template <class Index>
  void UploadIndices(const Mesh& mesh);

  GpuHandle vertexArray{GpuKind::VertexArray};
  GpuHandle vertexBuffer{GpuKind::Buffer};
  GpuHandle indexBuffer{GpuKind::Buffer};
  std::vector<Range> ranges;  ///< By sub-mesh.
  int64_t vertexBytes = 0;
  int64_t indexBytes = 0;
  unsigned usage = 0;
  bool wideIndices = false;
  bool hasBoneWeights = false;
};

}  // namespace Vell
