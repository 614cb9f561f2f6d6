/*
 * Ties a mesh effect to the graphic beside it, looked up at each call, so that enabling or
 * disabling the effect rebuilds that graphic's mesh.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vell::UI {

Graphic* MeshEffect::GetGraphic() const { return GetComponent<Graphic>(); }

void MeshEffect::SetVerticesDirty() const {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void MeshEffect::Describe(TypeBuilder<MeshEffect>& type) { type.Property("Graphic", &MeshEffect::GetGraphic); }

}  // namespace Vell::UI
