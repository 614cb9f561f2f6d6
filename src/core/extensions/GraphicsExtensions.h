#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class Mesh;
class Texture2D;
}  // namespace Vell

namespace Halcyra {

namespace MeshExtensions {
/// A new mesh with all the origin's data and sub-meshes, and " (Clone)" after its name.
Vell::Ref<Vell::Mesh> Duplicate(const Vell::Mesh& origin);
}  // namespace MeshExtensions

namespace Texture2DExtensions {
/// Whether the texture's format has an alpha channel.
bool HasAlpha(const Vell::Texture2D& texture);
}  // namespace Texture2DExtensions

}  // namespace Halcyra
