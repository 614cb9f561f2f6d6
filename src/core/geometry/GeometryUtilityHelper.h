#pragma once

#include <span>

#include "engine/base/Plane.h"

namespace Vell {
class Camera;
}

namespace Halcyra::GeometryUtilityHelper {

/// Fills the first six planes with a view volume's: left, right, bottom, top, near, far. It allocates nothing, and
/// throws when there is room for fewer.
void ExtractPlanes(std::span<Vell::Plane> planes, const Vell::Matrix4x4& worldToProjection);
void ExtractPlanes(std::span<Vell::Plane> planes, const Vell::Camera& camera);

}  // namespace Halcyra::GeometryUtilityHelper
