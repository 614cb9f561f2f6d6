/*
 * Remembers, for each renderer, what it wore before it was given clones, with one table for all
 * slots and one for the first slot. The clone getters write a record before they ask the renderer
 * for its own materials, and the shared getters answer from it. Resuming or setting materials goes
 * through `DropClones`, which removes both records before the renderer is dressed again.
 */
#include "scene/materials/MaterialMgr.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Null when there is no record. The pointer leads into the table, so it must not be used once the
// entry is erased or extracted.
template <class Table>
auto* RecordOf(Table& table, Renderer* renderer) {
  const auto found = table.find(renderer);
  return found == table.end() ? nullptr : &found->second;
}

// Erases one entry at most, so ten renderers destroyed together take ten calls to clear from a
// table.
template <class Table>
void ForgetOneDestroyed(Table& table) {
  const auto stale = std::ranges::find_if(table, [](const auto& entry) { return !entry.first; });
  if (stale != table.end()) table.erase(stale);
}

}  // namespace

MaterialMgr::MaterialList MaterialMgr::GetClonedMaterials(Renderer* renderer) {
  if (!renderer) return {};
  // The record must be taken before `OwnMaterials` puts clones on the renderer. A repeated call
  // keeps the first record.
  const auto [record, isNew] = sharedMaterialsDic.try_emplace(renderer, renderer->SharedMaterials());
  // The first slot may already wear a clone from `GetClonedMaterial`. If A was replaced by its
  // clone A1 beside B, the list read is A1, B, and this corrects the record to A, B.
  if (isNew && !record->second.empty()) record->second.front() = GetSharedMaterial(renderer);
  return renderer->OwnMaterials();
}

Ref<Material> MaterialMgr::GetClonedMaterial(Renderer* renderer) {
  if (!renderer) return {};
  const MaterialList* all = RecordOf(sharedMaterialsDic, renderer);
  // Prefers the source recorded for all slots, since the renderer may already be wearing clones.
  sharedMaterialDic.try_emplace(renderer, all && !all->empty() ? all->front() : renderer->SharedMaterial());
  return renderer->OwnMaterial();
}

MaterialMgr::MaterialList MaterialMgr::GetSharedMaterials(Renderer* renderer) const {
  if (!renderer) return {};
  const MaterialList* all = RecordOf(sharedMaterialsDic, renderer);
  return all ? *all : renderer->SharedMaterials();
}

Ref<Material> MaterialMgr::GetSharedMaterial(Renderer* renderer) const {
  if (!renderer) return {};
  const Ref<Material>* first = RecordOf(sharedMaterialDic, renderer);
  return first ? *first : renderer->SharedMaterial();
}

void MaterialMgr::ResumeSharedMaterials(Renderer* renderer) {
  if (sharedMaterialsDic.contains(renderer)) {
    // Copied by value because `DropClones` removes the record it is read from. When both kinds of
    // record exist, the one for all slots wins and both are dropped.
    const MaterialList recorded = GetSharedMaterials(renderer);
    DropClones(*renderer, {});
    renderer->SetSharedMaterials(recorded);
  } else if (sharedMaterialDic.contains(renderer)) {
    const Ref<Material> recorded = GetSharedMaterial(renderer);
    DropClones(*renderer, {});
    renderer->SetSharedMaterial(recorded);
  }
}

void MaterialMgr::SetSharedMaterials(Renderer* renderer, const MaterialList& materials) {
  if (!renderer || materials.empty()) return;
  // The list may be the renderer's own, which asking for its clones can change.
  tempMaterials = materials;
  // Passing the new list as `kept` spares a clone that the caller wants the renderer to go on
  // wearing.
  DropClones(*renderer, tempMaterials);
  renderer->SetSharedMaterials(tempMaterials);
  tempMaterials.clear();
}

void MaterialMgr::SetSharedMaterial(Renderer* renderer, const Ref<Material>& material) {
  if (!renderer || !material) return;
  tempMaterials.assign(1, material);
  // The callee assigns this list to itself, which leaves a vector unchanged.
  SetSharedMaterials(renderer, tempMaterials);
}

void MaterialMgr::ResumeMaterialsKeywordsAndRenderQueue(Renderer* renderer) {
  // Only the record for all slots counts here; a renderer known just through `GetClonedMaterial`
  // is left alone.
  const MaterialList* sources = RecordOf(sharedMaterialsDic, renderer);
  if (!sources) return;
  const MaterialList clones = renderer->OwnMaterials();
  // The two lists may differ in length: with two clones and three sources, only slots 0 and 1 are
  // updated.
  for (size_t slot = 0; slot < std::min(clones.size(), sources->size()); ++slot) {
    const Ref<Material>& source = (*sources)[slot];
    if (!clones[slot] || !source) continue;
    clones[slot]->SetRenderQueue(source->RenderQueue());
    clones[slot]->SetKeywordNames(source->KeywordNames());
  }
}

void MaterialMgr::OnGameStop() {
  sharedMaterialsDic.clear();
  sharedMaterialDic.clear();
}

void MaterialMgr::Update() {
  ForgetOneDestroyed(sharedMaterialsDic);
  ForgetOneDestroyed(sharedMaterialDic);
}

void MaterialMgr::DropClones(Renderer& renderer, std::span<const Ref<Material>> kept) {
  // Extracting takes the entries out of the tables but keeps their materials at hand for the
  // comparisons in `drop`.
  const auto all = sharedMaterialsDic.extract(renderer);
  const auto first = sharedMaterialDic.extract(renderer);
  const auto drop = [&](const Ref<Material>& clone) {
    // A material that is also recorded was worn before cloning, so it is a source and must
    // survive.
    const bool recorded = (first && first.mapped() == clone) || (all && std::ranges::count(all.mapped(), clone) > 0);
    if (!recorded && std::ranges::count(kept, clone) == 0) Destroy(clone);
  };
  // Without a record neither branch runs, so nothing is destroyed. A record for the first slot
  // alone puts only that slot's material up for destruction.
  if (all) {
    std::ranges::for_each(renderer.OwnMaterials(), drop);
  } else if (first) {
    drop(renderer.OwnMaterial());
  }
}

void MaterialMgr::Describe(TypeBuilder<MaterialMgr>& type) {
  type.Alias("Halcyra.Singleton_MaterialMgr")
      // The material records of the process, made at the first use.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("GetClonedMaterials", &MaterialMgr::GetClonedMaterials)
      .Method("GetClonedMaterial", &MaterialMgr::GetClonedMaterial)
      .Method("GetSharedMaterials", &MaterialMgr::GetSharedMaterials)
      .Method("GetSharedMaterial", &MaterialMgr::GetSharedMaterial)
      .Method("ResumeSharedMaterials", &MaterialMgr::ResumeSharedMaterials)
      .Method("SetSharedMaterials", &MaterialMgr::SetSharedMaterials)
      .Method("SetSharedMaterial", &MaterialMgr::SetSharedMaterial)
      .Method("ResumeMaterialsKeywordsAndRenderQueue", &MaterialMgr::ResumeMaterialsKeywordsAndRenderQueue)
      .Method("OnGameStartup", &MaterialMgr::OnGameStartup)
      .Method("OnGameStop", &MaterialMgr::OnGameStop)
      .Method("Update", &MaterialMgr::Update)
      .Method("IsArtEdit", &MaterialMgr::IsArtEdit)
      .Method("IsNeedSyncMaterial", &MaterialMgr::IsNeedSyncMaterial)
      .Method("RegisterSyncMaterials", &MaterialMgr::RegisterSyncMaterials)
      .Method("UnRegisterSyncMaterials", &MaterialMgr::UnRegisterSyncMaterials);
}

}  // namespace Halcyra
