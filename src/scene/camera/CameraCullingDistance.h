#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// The scenery's culling distance for each size class, handed to the scene optimiser when it starts. The optimiser
/// shares this very table, so a change shows at its next pass; 0 is any distance.
class CameraCullingDistance final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CameraCullingDistance>& type);

  /// Hands the table to the optimiser.
  void UpdateDistances();
  /// Stores a distance and hands the table over; a negative class or distance, or a class beyond the table, changes
  /// nothing.
  void SetDistance(int layer, float distance);

  /// Entries 0 to 9 are the classes `Cull30` to `Cull300`.
  std::shared_ptr<std::vector<float>> cullDistances = std::make_shared<std::vector<float>>(32);

 private:
  void OnStart() override;

  Vell::Ref<Vell::Camera> _camera;
};

}  // namespace Halcyra
