/*
 * Registers the two private fields with the type builder, as `_layer` and `Color`.
 */
#include "scene/paths/DrawColorBoxColider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void DrawColorBoxColider::Describe(Vell::TypeBuilder<DrawColorBoxColider>& type) {
  type.Field("_layer", &DrawColorBoxColider::layer).Field("Color", &DrawColorBoxColider::color);
}

}  // namespace Halcyra
