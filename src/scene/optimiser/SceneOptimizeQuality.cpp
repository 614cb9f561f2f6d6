/*
 * Switches scenery and water renderers between material variants by quality level, and turns
 * planar reflections on or off. The first pass of each kind records what it finds, and later
 * passes work from that record, so while it stands, objects added afterwards are not reached.
 * SetMaterialQuality stores the level before it calls the two swaps, since both read it;
 * UpdatePlanarReflectionShow keeps a level of its own.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/object/Scene.h"
#include "engine/render/Renderer.h"
#include "scene/optimiser/SceneGroups.h"
#include "scene/optimiser/SceneOptimize.h"
#include "scene/reflections/PlanarReflection.h"

namespace Halcyra {

using namespace Vell;

void SceneOptimize::SetMaterialQuality(int quality) {
  if (std::exchange(materialQuality, quality) == quality) return;
  SwapSceneryMaterials();
  SwapWaterMaterials();
}

void SceneOptimize::UpdatePlanarReflectionShow(int level) {
  const int former = std::exchange(qualityLevel, level);
  // Reflections show at level 0 alone, so a move such as 1 to 3 changes nothing and returns before
  // any record is made.
  if (level == former || (level > 0 && former > 0)) return;
  if (!planerRefletionDic) {
    planerRefletionDic.emplace();
    for (auto* reflection : SceneGroups::ComponentsIn<PlanarReflection>(SceneGroups::Waters, true)) {
      planerRefletionDic->try_emplace(reflection, reflection->Enabled());
    }
  }

  const bool show = level == 0;
  for (auto& [reflection, shown] : *planerRefletionDic) {
    // The record follows the current state, so SetEnabled is called just for reflections whose
    // state changes.
    if (reflection && std::exchange(shown, show) != show) reflection->SetEnabled(show);
  }
}

SceneOptimize::MaterialRecord SceneOptimize::RecordSceneryMaterials() const {
  constexpr std::array groups{SceneGroups::Models, SceneGroups::Animations};
  MaterialRecord record;
  for (const std::string_view group : groups) {
    if (!GameObject::Find(group)) {
      const Scene* scene = GetGameObject().GetScene();
      Log::Error("没有找处理对象，将影响性能，请检查！检查场景：{} - {}", scene ? scene->Name() : "", groups.size());
    }
    for (auto* renderer : SceneGroups::ComponentsIn<Renderer>(group, true)) {
      record.try_emplace(renderer, renderer->SharedMaterial());
    }
  }
  return record;
}

void SceneOptimize::SwapSceneryMaterials() {
  if (!renderOrignalMatDic) renderOrignalMatDic = RecordSceneryMaterials();
  for (const auto& [renderer, authored] : *renderOrignalMatDic) {
    if (!renderer || !authored) continue;
    // The search uses the recorded material, not the one now on the renderer, so a change from 3
    // to 1 still finds its item.
    const auto item = std::ranges::find_if(materialList, [&material = authored](const SceneMaterialItem& candidate) {
      return candidate.highMaterial == material || candidate.maxMaterial == material;
    });
    if (item == materialList.end()) continue;
    // An item without a maxMaterial uses level 1 in place of 0.
    const int level = materialQuality == 0 && !item->maxMaterial ? 1 : materialQuality;
    if (const Ref<Material> variant = item->AtLevel(level)) renderer->SetSharedMaterial(variant);
  }
}

void SceneOptimize::SwapWaterMaterials() {
  if (!waterOrignalMatDic) {
    waterOrignalMatDic.emplace();
    for (auto* renderer : SceneGroups::ComponentsIn<Renderer>(SceneGroups::Waters, true)) {
      waterOrignalMatDic->try_emplace(renderer, renderer->OwnMaterial());
    }
  }

  for (const auto& [renderer, copy] : *waterOrignalMatDic) {
    if (!renderer || !copy) continue;
    // A copy named "Lake (Instance)" is matched to items by the name "Lake".
    const std::string sourceName = Strings::Replace(copy->Name(), " (Instance)", "");
    const bool namedAsCopy = Strings::Contains(copy->Name(), "(Instance)");
    const auto isSource = [&](const Ref<Material>& material) { return material && material->Name() == sourceName; };
    for (const SceneMaterialItem& item : waterMatList) {
      const Ref<Material> variant = item.AtLevel(materialQuality);
      if (!variant || !(isSource(item.highMaterial) || isSource(item.maxMaterial))) continue;
      // The loop runs on after a match, so the last matching item decides.
      renderer->SetSharedMaterial(materialQuality == 0 && namedAsCopy ? copy : variant);
    }
  }
}

}  // namespace Halcyra
