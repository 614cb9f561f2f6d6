#pragma once

#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell {
class Mesh;
}

namespace Vell::UI {

/// One mesh that is put together from the vertices of many graphics: `Begin`, any number of `Append`, `End`.
/// All batch meshes share their working storage, so only one is put together at a time.
class BatchMesh {
 public:
  void Begin(ShaderChannels extraChannels = ShaderChannels::None);
  void Append(const VertexBuilder& piece, const Matrix4x4& placement, const Color& tint);
  void End();

  /// Null before the first `End`.
  Mesh* GetMesh() const;

 private:
  Owned<Mesh> mesh;
  ShaderChannels channels = ShaderChannels::None;
};

}  // namespace Vell::UI
