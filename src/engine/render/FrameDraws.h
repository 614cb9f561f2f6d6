#pragma once

#include <span>

#include "engine/base/Matrix4x4.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {

class Camera;
class Material;
class Mesh;
class PropertyBlock;

/// Meshes drawn for one frame without an object, sorted and lit like any renderer. Matrices and properties are copied.
/// A camera shows what was asked for up to the end of its pre-render callbacks.
class FrameDraws {
 public:
  static void Describe(TypeBuilder<FrameDraws>& type);

  /// Without a camera, for all of them.
  static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer = 0,
                       const Ref<Camera>& camera = {}, int subMesh = 0, const PropertyBlock* properties = nullptr);

  /// Draws any number of instances in few calls, without culling them. The vector array "_LightmapST" of the
  /// properties has one element for each instance, and is split along with them.
  static void DrawMeshInstanced(const Ref<Mesh>& mesh, int subMesh, const Ref<Material>& material,
                                std::span<const Matrix4x4> matrices, const PropertyBlock* properties = nullptr,
                                int layer = 0, const Ref<Camera>& camera = {});
};

}  // namespace Vell
