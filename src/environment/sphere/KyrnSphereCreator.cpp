/*
 * Registers the sphere holder's two components, and the material reached through its renderer,
 * under the names that reflection knows them by.
 */
#include "environment/sphere/KyrnSphereCreator.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void KyrnSphereCreator::Describe(Vell::TypeBuilder<KyrnSphereCreator>& type) {
  type.PublicField("MeshFilter", &KyrnSphereCreator::MeshFilter)
      .PublicField("MeshRenderer", &KyrnSphereCreator::MeshRenderer)
      .Property("Material", &KyrnSphereCreator::Material);
}

}  // namespace Halcyra
