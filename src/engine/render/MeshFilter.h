#pragma once

#include "engine/object/Component.h"

namespace Vell {

class Mesh;

/// Holds the mesh that the `MeshRenderer` on its object draws.
class MeshFilter final : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& type);

  const Ref<Mesh>& SharedMesh() const { return mesh; }
  void SetSharedMesh(const Ref<Mesh>& value) { mesh = value; }

  /// The mesh, after replacing it with a copy (or a new, empty one) unless this filter made it.
  Ref<Mesh> OwnMesh();

 private:
  Ref<Mesh> mesh;  ///< What the object's renderer draws; shared with any other filter that has it. None draws nothing.
  int32_t copyId = 0;
};

}  // namespace Vell
