#pragma once

namespace Vell {
class GameObject;
}

namespace Halcyra {

/// The size classes of scenery; each indexes the scripts' table of distances.
enum class CameraCullingDisType {
  Cull30,
  Cull50,
  Cull70,
  Cull90,
  Cull120,
  Cull150,
  Cull180,
  Cull220,
  Cull260,
  Cull300,
  CullNone,  ///< Never culled.
  MAX,       ///< No scenery: it has no active renderer, or no vertices.
};

/// The class of an object with all below it: by its size, then raised for what is thin, cheap or marked as important.
CameraCullingDisType SizeClassOf(const Vell::GameObject& object);

}  // namespace Halcyra
