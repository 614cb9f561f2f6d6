#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {

class Material;

/// Gives the camera on its object a sky of its own in place of the scene's.
class Skybox final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Skybox>& type);

  /// What draws the camera's sky; none leaves the camera the scene's sky.
  const Ref<Material>& GetMaterial() const { return material; }
  void SetMaterial(const Ref<Material>& value) { material = value; }

 private:
  Ref<Material> material;
};

}  // namespace Vell
