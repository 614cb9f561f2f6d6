/*
 * Turns a quality number into one of four materials by way of an array, whose order must match the
 * numbering: level 2 gives `midMaterial`.
 */
#include "scene/optimiser/SceneMaterialItem.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Ref<Material> SceneMaterialItem::AtLevel(int level) const {
  // The array holds addresses, so only the chosen reference is copied, and the range check below
  // follows its length.
  const std::array levels{&maxMaterial, &highMaterial, &midMaterial, &lowMaterial};
  return level >= 0 && level < std::ssize(levels) ? *levels[level] : nullptr;
}

void SceneMaterialItem::Describe(TypeBuilder<SceneMaterialItem>& type) {
  type.Unnamed()
      .Field("maxMaterial", &SceneMaterialItem::maxMaterial)
      .Field("highMaterial", &SceneMaterialItem::highMaterial)
      .Field("midMaterial", &SceneMaterialItem::midMaterial)
      .Field("lowMaterial", &SceneMaterialItem::lowMaterial);
}

}  // namespace Halcyra
