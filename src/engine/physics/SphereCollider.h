#pragma once

#include "engine/physics/RoundCollider.h"

namespace Vell {

/// A sphere. It grows with the largest of its object's scales.
class SphereCollider final : public RoundCollider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& /*type*/) {}

 private:
  std::optional<Bounds> Place() override;
};

}  // namespace Vell
