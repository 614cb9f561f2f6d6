/*
 * Describes the sky's material to the type system, as a field and as a property.
 */
#include "engine/render/Skybox.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void Skybox::Describe(TypeBuilder<Skybox>& type) {
  type.Field("material", &Skybox::material).Property("Material", &Skybox::material);
}

}  // namespace Vell
