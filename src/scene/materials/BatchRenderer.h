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

  Vell::Ref<Vell::Material> templateMaterial;  ///< The material copied; without it or a texture nothing changes.
  Vell::Ref<Vell::Texture> mainTexture;        ///< The main texture that the copy gets.
  Vell::Ref<Vell::Material> material;
};

}  // namespace Halcyra
