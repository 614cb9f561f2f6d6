#pragma once

#include "engine/object/Ref.h"

namespace Vell {

class Mesh;

/// The built-in shapes, centred on the origin.
enum class Primitive {
  Quad,      ///< 1 x 1, upright, seen from -z.
  Plane,     ///< 10 x 10, level, seen from above.
  Cube,      ///< 1 a side.
  Sphere,    ///< 1 across.
  Cylinder,  ///< 1 across and 2 high.
  Capsule,   ///< 1 across and 2 high.
};

/// The shared mesh of a shape, with normals, tangents and texture coordinates.
Ref<Mesh> PrimitiveMesh(Primitive shape);

}  // namespace Vell
