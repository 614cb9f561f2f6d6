#pragma once

#include "engine/object/DataAsset.h"

namespace Vell {

/// How two surfaces' values make one. Where they disagree, the later of these holds.
enum class PhysicsCombine {
  Average,   ///< The mean of the two values.
  Minimum,   ///< The smaller of the two.
  Multiply,  ///< The product of the two.
  Maximum,   ///< The greater of the two.
};

/// The friction and the bounce of a surface.
struct PhysicsSurface {
  /// The values that hold where two surfaces meet.
  static PhysicsSurface Combine(const PhysicsSurface& a, const PhysicsSurface& b);

  float staticFriction = 0.6F;   ///< How hard it holds a body at rest against sliding; 0 holds nothing.
  float dynamicFriction = 0.6F;  ///< How hard it slows a body sliding over it; 0 is ice.
  float bounciness = 0;          ///< The share of its speed with which a body comes back.
  PhysicsCombine frictionCombine = PhysicsCombine::Average;  ///< How its friction meets the other surface's.
  PhysicsCombine bounceCombine = PhysicsCombine::Average;    ///< How its bounciness meets the other surface's.
};

/// A surface as an asset that colliders share.
class PhysicsMaterial final : public DataAsset, public PhysicsSurface {
 public:
  static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

}  // namespace Vell
