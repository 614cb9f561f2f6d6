#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
}

namespace Halcyra {

/// An object, and the material that scripts give it while it hides the hero.
struct OcclusionItme {
  static void Describe(Vell::TypeBuilder<OcclusionItme>& type);

  Vell::Ref<Vell::GameObject> renderer;         ///< The part that turns see-through.
  Vell::Ref<Vell::Material> occlusionMaterial;  ///< The see-through material it gets.
};

/// Lists, for the scripts, the parts of a model that can turn see-through.
class OcclusionObject final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<OcclusionObject>& type);

  /// The model's parts that can turn see-through, each with its material.
  const std::vector<OcclusionItme>& Items() const { return items; }

 private:
  std::vector<OcclusionItme> items;
};

}  // namespace Halcyra
