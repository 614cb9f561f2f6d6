#pragma once

#include <span>
#include <vector>

#include "engine/base/Vector4.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {

class GameObject;
class Mesh;
class MeshRenderer;

/// Where a renderer's triangles lie in a combined mesh, and what they were made from.
struct BatchPlace {
  struct Range {
    int firstIndex = 0;
    int indexCount = 0;
  };

  Ref<Mesh> combined;
  std::vector<Range> subMeshes;
  int32_t sourceId = 0;
  unsigned sourceVersion = 0;
  uint32_t worldVersion = 0;
  Vector4 lightmapScaleOffset;
};

/// Merges scenery that stands still, so that neighbours in one material take one draw.
class StaticBatching {
 public:
  static void Describe(TypeBuilder<StaticBatching>& type);

  /// Combines the meshes of the objects' mesh renderers where they stand. Each is still culled, switched and given
  /// materials by itself; one that later moves or changes its mesh goes back to being drawn alone.
  static void Combine(std::span<const Ref<GameObject>> objects);

 private:
  static void CombineGroup(std::span<MeshRenderer* const> renderers);
};

}  // namespace Vell
