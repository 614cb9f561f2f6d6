#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
class Texture;
}  // namespace Vell

namespace Halcyra {

/// Dresses its object, when it is created, in a copy of a material with another main texture.
class BatchRenderer final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<BatchRenderer>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Vell::Ref<Vell::Material> templateMaterial;
  Vell::Ref<Vell::Texture> mainTexture;
  Vell::Ref<Vell::Material> material;
};

}  // namespace Halcyra
