/*
 * Copies a template material at creation, sets another main texture on the copy and gives it to
 * the renderer found on the same object.
 */
#include "scene/materials/BatchRenderer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/renderers/HalcyraRenderer.h"

namespace Halcyra {

using namespace Vell;

void BatchRenderer::OnCreate() {
  if (!templateMaterial || !mainTexture) return;
  material = templateMaterial->Copy();
  material->SetName(fmt::format("{}:{}", templateMaterial->Name(), mainTexture->ToString()));
  material->SetMainTexture(mainTexture);
  material->SetHideFlags(HideFlags::HideAndDontSave);

  // The wrapper takes precedence, and a plain renderer is dressed only when there is none. The
  // wrapper gets a list of one material. With neither component, the copy is made but not worn.
  if (auto* wrapper = GetComponent<HalcyraRenderer>()) {
    wrapper->SetMaterials(std::make_shared<HalcyraRenderer::MaterialList>(1, material));
  } else if (auto* renderer = GetComponent<Renderer>()) {
    renderer->SetSharedMaterial(material);
  }
}

/// The copy may still be worn, so it is left to go with the unused assets.
void BatchRenderer::OnDestroy() {
  // Null when `OnCreate` returned early for want of a template or texture.
  if (material) material->SetHideFlags(HideFlags::DontSave);
}

void BatchRenderer::Describe(TypeBuilder<BatchRenderer>& type) {
  type.Field("templateMaterial", &BatchRenderer::templateMaterial).Field("mainTexture", &BatchRenderer::mainTexture);
}

}  // namespace Halcyra
