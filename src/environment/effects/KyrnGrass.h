#pragma once

#include <array>

#include "engine/base/Vector4.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Makes its object the obstacle that the grass shaders bend away from, by publishing its position every frame.
/// With several, the last one updated in a frame wins.
class KyrnGrass final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnGrass>& type);

  static constexpr size_t ObstacleCount = 10;

  /// Slot 0 holds the object's position; the others stay zero.
  std::array<Vell::Vector4, ObstacleCount> obstaclePositions{};

 private:
  void OnUpdate() override;
};

}  // namespace Halcyra
