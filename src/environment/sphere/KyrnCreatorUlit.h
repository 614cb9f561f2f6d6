#pragma once

#include <string>

#include "engine/graphics/Mesh.h"

namespace Halcyra {

/// How a picture lies on a sphere.
enum class UVMode {
  Sphere,              ///< By longitude and latitude.
  Panorama,            ///< By longitude, over the upper half.
  PanoramaMirrorDown,  ///< The same, mirrored onto the lower half.
  Dome,                ///< Seen from above, over the upper half.
  DomeMirrorDown,      ///< The same, mirrored onto the lower half.
  DomeDouble,          ///< The two halves side by side.
  FishEyeMirrored,     ///< Seen along z, with the back mirroring the front.
  FishEye360,          ///< Seen along z, over the whole sphere.
};

/// Builds spheres for skies.
namespace KyrnCreatorUlit {

/// A sphere of radius 1 from an octahedron whose edges are halved `resolution` times, 0 to 6. Its name ends in the
/// mapping's. No triangle shares a vertex on a coordinate plane, so none reaches across a seam of the picture.
/// Throws for an unknown mapping.
Vell::Ref<Vell::Mesh> Create(const std::string& name, int resolution, UVMode uvMode);

/// Brings a value from -1 to 2 into 0 to 1.
constexpr float WrapFloat(float value) { return value < 0 ? value + 1 : value > 1 ? value - 1 : value; }

/// Whether a ray of unit direction passes through a sphere, given as its centre and squared radius; then for how long
/// it is inside, and how far it travels before that.
bool RaySphereIntersect(const Vell::Vector3& rayOrigin, const Vell::Vector3& rayDir, float rayLength,
                        const Vell::Vector4& spherePosition, float& intersectAmount, float& distanceToSphere);

}  // namespace KyrnCreatorUlit
}  // namespace Halcyra
