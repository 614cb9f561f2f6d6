/*
 * Keeps a renderer's materials and lighting values and turns them into draw items. Enabling puts
 * the renderer in the `RenderScene`, and disabling takes it out again. A subclass builds its draws
 * by taking `NewItem`, adding a matrix or bones, and passing the result to `AddForEachMaterial`.
 * Asking for an own material swaps a copy into the same slot that the shared accessors read.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {

Ref<Material> Renderer::SharedMaterial() const { return materials.empty() ? Ref<Material>() : materials.front(); }

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

Ref<Material> Renderer::OwnMaterial() {
  if (!materials.empty()) MakeOwn(materials.front());
  return SharedMaterial();
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
  for (Ref<Material>& slot : materials) MakeOwn(slot);
  return materials;
}

// Two slots with one shared material get a copy each, as the second still holds the shared id when
// its turn comes.
void Renderer::MakeOwn(Ref<Material>& slot) {
  if (!slot || std::ranges::find(copyIds, slot.Id()) != copyIds.end()) return;
  slot = slot->Copy();
  slot->SetName(slot->Name() + " (Instance)");
  // Ids whose materials are gone are dropped before the new one goes in, so the list does not grow
  // with every swap.
  std::erase_if(copyIds, [](int32_t id) { return !FindObject(id); });
  copyIds.push_back(slot.Id());
}

void Renderer::OnEnable() { RenderScene::Instance().Add(*this); }

void Renderer::OnDisable() {
  RenderScene::Instance().Remove(*this);
  SetVisible(false);
}

void Renderer::SetVisible(bool value) {
  // The new value is stored before the callbacks, so one that asks `IsVisible` gets it, and an
  // unchanged value calls nobody.
  if (std::exchange(visible, value) == value) return;
  GetGameObject().ForEachComponent([value](Component& component) {
    if (!component.IsCreated()) return;
    value ? component.OnBecameVisible() : component.OnBecameInvisible();
  });
}

DrawItem Renderer::NewItem() const {
  DrawItem item;
  // Points at the renderer's own block, not at a copy, so the item must not outlive the renderer.
  item.call.properties = properties.IsEmpty() ? nullptr : &properties;
  item.bounds = WorldBounds();
  item.layer = GetGameObject().Layer();
  item.sortingOrder = sortingOrder;
  item.owner = InstanceId();
  item.lightmap = lightmapIndex;
  item.lightmapScaleOffset = lightmapScaleOffset;
  return item;
}

void Renderer::AddForEachMaterial(DrawList& list, DrawItem& item, Mesh& mesh) const {
  // Otherwise the last sub-mesh would come out as -1 below.
  if (mesh.SubMeshCount() == 0) return;
  item.call.mesh = &mesh;
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    item.call.material = materials[slot].Get();
    // Three materials on two sub-meshes draw 0, 1 and 1; a single material leaves the second
    // sub-mesh undrawn.
    item.call.subMesh = std::min(static_cast<int>(slot), mesh.SubMeshCount() - 1);
    list.Add(item);
  }
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("materials", &Renderer::materials)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("lightmapIndex", &Renderer::lightmapIndex)
      .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Property("SharedMaterials", &Renderer::materials)
      .Property("OwnMaterial", &Renderer::OwnMaterial)
      .Property("OwnMaterials", &Renderer::OwnMaterials)
      .Property("SortingOrder", &Renderer::sortingOrder)
      .Property("LightmapIndex", &Renderer::lightmapIndex)
      .Property("LightmapScaleOffset", &Renderer::lightmapScaleOffset)
      .Property("CastShadows", &Renderer::castShadows)
      .Property("ReceiveShadows", &Renderer::receiveShadows)
      .Property("WorldBounds", &Renderer::WorldBounds)
      .Property("IsVisible", &Renderer::IsVisible)
      .Method("GetProperties", &Renderer::Properties)
      .Method("SetProperties", [](Renderer& renderer, const PropertyBlock* block) {
        renderer.SetProperties(block ? *block : PropertyBlock());
      });
}

}  // namespace Vell
