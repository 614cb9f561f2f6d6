/*
 * Notes a renderer's layer and enabled state, sharpens its main texture, and undoes this along
 * three paths: the display camera ends the record, the object moves away, or the component is
 * destroyed. They all go through `Restore`, which clears its references so that a repeat changes
 * nothing. Renderers can share a texture, so a singleton counts the records on it and keeps the
 * bias that the first one read.
 */
#include "scene/display/UI3DDisplayRecord.h"

#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/display/UI3DDisplayCamera.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// How many records hold each sharpened texture, and the bias that it had before the first of them.
struct SharpenedTextures : Singleton<SharpenedTextures> {
  struct Entry {
    float originalBias = 0;
    int records = 0;
  };

  /// Returns the texture's own bias.
  float Take(Texture& texture) {
    Entry& entry = entries[texture.InstanceId()];
    // The first record reads the bias; a later one would read -5. With a bias of 0 and two
    // records, `originalBias` stays 0, the first `Give` leaves the count at 1, and the second sets
    // the bias back to 0.
    if (entry.records++ == 0) entry.originalBias = texture.MipBias();
    texture.SetMipBias(UI3DDisplayRecord::DisplayMipBias);
    return entry.originalBias;
  }

  void Give(Texture& texture) {
    const auto found = entries.find(texture.InstanceId());
    if (found == entries.end()) return;
    if (--found->second.records == 0) {
      texture.SetMipBias(found->second.originalBias);
      entries.erase(found);
    }
  }

  std::unordered_map<int32_t, Entry> entries;  ///< By the texture's instance id.
};

}  // namespace

void UI3DDisplayRecord::Init(Renderer& renderer, UI3DDisplayCamera& camera) {
  attachRenderer = renderer;
  displayCamera = camera;
  layer = GetGameObject().Layer();
  visible = renderer.Enabled();
  const Ref<Material> material = renderer.SharedMaterial();
  if (!material) return;
  // Kept here so that `Restore` reaches this same texture even if the material gets another one
  // meanwhile. Without a texture, no count is taken and none is given back.
  texture = material->MainTexture();
  if (texture) oldMipMapBias = SharpenedTextures::Instance().Take(*texture);
}

void UI3DDisplayRecord::Restore() {
  if (attachRenderer) {
    attachRenderer->SetEnabled(visible);
    GetGameObject().SetLayer(layer);
  }
  // The bias is the texture's, which outlives a renderer that went with its object.
  if (texture) SharpenedTextures::Instance().Give(*texture);
  attachRenderer = nullptr;
  texture = nullptr;
}

Renderer* UI3DDisplayRecord::AttachRenderer() const { return attachRenderer.Get(); }

UI3DDisplayCamera* UI3DDisplayRecord::DisplayCamera() const { return displayCamera.Get(); }

void UI3DDisplayRecord::OnParentChanged() {
  // If the display camera is gone, the record ends as well, wherever the object moved.
  if (displayCamera && GetTransform().IsChildOf(displayCamera->GetTransform())) return;
  Restore();
  DestroyImmediate(Ref<Object>(*this));
}

void UI3DDisplayRecord::OnDestroy() { Restore(); }

void UI3DDisplayRecord::Describe(TypeBuilder<UI3DDisplayRecord>& type) {
  type.Field("layer", &UI3DDisplayRecord::layer)
      .Field("visible", &UI3DDisplayRecord::visible)
      .Field("attachRenderer", &UI3DDisplayRecord::attachRenderer)
      .Field("displayCamera", &UI3DDisplayRecord::displayCamera)
      .Field("texture", &UI3DDisplayRecord::texture)
      .Field("oldMipMapBias", &UI3DDisplayRecord::oldMipMapBias);
}

}  // namespace Halcyra
