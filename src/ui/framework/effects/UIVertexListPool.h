#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell::UI {
class MeshEffect;
}

namespace Halcyra {

/// One spare list of UI vertices, so that the mesh effects allocate none at each rebuild.
class UIVertexListPool {
 public:
  /// The spare list as its last user left it, or a new empty one. Users fill it from the mesh, which replaces that.
  static std::vector<Vell::UI::Vertex> Get();
  /// Keeps the list as the spare one when there is none.
  static void Release(std::vector<Vell::UI::Vertex> list);
};

/// What every mesh effect does with its graphic's mesh: nothing while the effect is not running or the mesh is
/// empty; otherwise the mesh as a triangle stream, three vertices a triangle, goes through `modify`, and the mesh is
/// rebuilt from what that returns, if anything.
void ModifyTriangleStream(const Vell::UI::MeshEffect& effect, Vell::UI::VertexBuilder& mesh,
                          Vell::FunctionRef<std::vector<Vell::UI::Vertex>*(std::vector<Vell::UI::Vertex>&)> modify);

}  // namespace Halcyra
