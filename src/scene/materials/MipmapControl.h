#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {
class Texture;
}

namespace Halcyra {

/// Sharpens some textures while it is enabled, and leaves them without any bias afterwards.
class MipmapControl final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<MipmapControl>& type);

 private:
  void OnEnable() override { SetBias(mipMapBias); }
  void OnDisable() override { SetBias(0); }

  void SetBias(float bias) const;

  float mipMapBias = -1;                           ///< The mip bias the textures get while enabled; below 0 is sharper.
  std::vector<Vell::Ref<Vell::Texture>> textures;  ///< The textures sharpened.
};

}  // namespace Halcyra
