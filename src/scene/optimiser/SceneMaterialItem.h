#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class Material;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// One surface in up to four qualities. Scenery is authored in the max or the high one.
struct SceneMaterialItem {
  static void Describe(Vell::TypeBuilder<SceneMaterialItem>& type);

  /// From 0, max, to 3, low; none for any other level and for one left empty.
  Vell::Ref<Vell::Material> AtLevel(int level) const;

  Vell::Ref<Vell::Material> maxMaterial;   ///< At quality 0, the best.
  Vell::Ref<Vell::Material> highMaterial;  ///< At quality 1.
  Vell::Ref<Vell::Material> midMaterial;   ///< At quality 2.
  Vell::Ref<Vell::Material> lowMaterial;   ///< At quality 3, the cheapest.
};

}  // namespace Halcyra
