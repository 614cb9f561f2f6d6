#pragma once

#include "engine/physics/RoundCollider.h"

namespace Vell {

/// The axis of its object along which a capsule lies.
enum class CapsuleAxis {
  X,  ///< Lying along the object's x axis, right and left.
  Y,  ///< Standing along the object's y axis, up and down.
  Z,  ///< Lying along the object's z axis, forward and back.
};

/// A cylinder with round ends.
class CapsuleCollider final : public RoundCollider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  /// From tip to tip. At twice the radius or less the capsule is a sphere.
  float Height() const { return height; }
  void SetHeight(float value);
  CapsuleAxis Axis() const { return axis; }
  void SetAxis(CapsuleAxis value);

 private:
  std::optional<Bounds> Place() override;

  float height = 2;
  CapsuleAxis axis = CapsuleAxis::Y;  ///< Which of its object's axes the capsule lies along; upright by default.
};

}  // namespace Vell
