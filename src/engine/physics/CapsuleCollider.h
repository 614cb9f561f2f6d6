#pragma once

#include "engine/physics/RoundCollider.h"

namespace Vell {

enum class CapsuleAxis { X, Y, Z };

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
  CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace Vell
