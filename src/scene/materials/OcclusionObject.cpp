/*
 * Describes plain data to the reflection system: an item that pairs an object with a material, and
 * a component that offers its list both as a field and as the property `Items`.
 */
#include "scene/materials/OcclusionObject.h"

#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void OcclusionItme::Describe(TypeBuilder<OcclusionItme>& type) {
  type.Constructor<>()
      .Alias("OcclusionObject.OcclusionItme")
      .PublicField("renderer", &OcclusionItme::renderer)
      .PublicField("occlusionMaterial", &OcclusionItme::occlusionMaterial);
}

void OcclusionObject::Describe(TypeBuilder<OcclusionObject>& type) {
  type.Field("items", &OcclusionObject::items).Property("Items", &OcclusionObject::Items);
}

}  // namespace Halcyra
