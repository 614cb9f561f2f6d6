/*
 * Keeps a table of effects with one default settings object each, and blends the registered
 * volumes into a layer's working settings. Volumes sit in one master list and, per layer mask, in
 * a cached list that is built on request and then kept current by registering and unregistering.
 * Sorting waits until the next grab of a flagged list. UpdateSettings resets the layer's bundles
 * to the defaults, then blends the volumes for its mask in rising priority.
 */
#include "environment/postprocessing/KyrnPostProcessManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/postprocessing/KyrnPostProcessVolume.h"
#include "environment/postprocessing/KyrnWave.h"

namespace Halcyra {

using namespace Vell;

namespace {

template <class T>
KyrnPostProcessEffectType Effect() {
  return {&TypeOf<T>(), T::Attribute(),
          []() -> Ref<KyrnPostProcessEffectSettings> { return DataAsset::CreateInstance<T>(); }};
}

int LayerOf(const KyrnPostProcessVolume& volume) { return volume.GetGameObject().Layer(); }

}  // namespace

std::vector<KyrnPostProcessEffectType> KyrnPostProcessManager::EffectTypes() {
  return {Effect<KyrnBloom>(), Effect<KyrnColorGrading>(), Effect<KyrnDepthOfField>(), Effect<KyrnWave>()};
}

KyrnPostProcessManager::KyrnPostProcessManager() { ReloadBaseTypes(); }

KyrnPostProcessManager::~KyrnPostProcessManager() = default;

// Clearing first lets a repeated call replace the table instead of doubling it. Both lists grow in
// step, so an index means the same effect in each.
void KyrnPostProcessManager::ReloadBaseTypes() {
  CleanBaseTypes();
  for (KyrnPostProcessEffectType& effect : EffectTypes()) {
    Ref<KyrnPostProcessEffectSettings> defaults = effect.create();
    defaults->SetHideFlags(HideFlags::HideAndDontSave);
    defaults->SetAllOverridesTo(true, false);
    m_BaseSettings.emplace_back(defaults);
    settingsTypes.push_back(std::move(effect));
  }
}

void KyrnPostProcessManager::CleanBaseTypes() {
  settingsTypes.clear();
  m_BaseSettings.clear();
}

// Matches by the address of the type object. The result points into the table, so it must not be
// kept across a reload.
const KyrnPostProcessEffectType* KyrnPostProcessManager::FindType(const Type& type) const {
  const auto found = std::ranges::find(settingsTypes, &type, &KyrnPostProcessEffectType::type);
  return found == settingsTypes.end() ? nullptr : &*found;
}

const KyrnPostProcessEffectType* KyrnPostProcessManager::FindType(std::string_view name) const {
  const auto found = std::ranges::find_if(
      settingsTypes, [&](const KyrnPostProcessEffectType& effect) { return effect.type->Name() == name; });
  return found == settingsTypes.end() ? nullptr : &*found;
}

void KyrnManagerSetting::Register(KyrnPostProcessVolume& volume) { Register(volume, LayerOf(volume)); }
void KyrnManagerSetting::Unregister(KyrnPostProcessVolume& volume) { Unregister(volume, LayerOf(volume)); }

void KyrnManagerSetting::Register(KyrnPostProcessVolume& volume, int layer) {
  m_Volumes.emplace_back(volume);
  for (auto& [mask, volumes] : m_SortedVolumes) {
    if ((mask & Layers::Mask(layer)) != 0) volumes.emplace_back(volume);
  }
  SetLayerDirty(layer);
}

// The layer must be the one given to Register, or a cached list keeps the volume. Erasing
// preserves the order of the rest, so no list needs sorting again.
void KyrnManagerSetting::Unregister(KyrnPostProcessVolume& volume, int layer) {
  std::erase(m_Volumes, &volume);
  for (auto& [mask, volumes] : m_SortedVolumes) {
    if ((mask & Layers::Mask(layer)) != 0) std::erase(volumes, &volume);
  }
}

// A changed priority has no effect on a cached list until its flag is set; several changes before
// the next grab cost one sort.
void KyrnManagerSetting::SetLayerDirty(int layer) {
  for (const auto& [mask, volumes] : m_SortedVolumes) {
    if ((mask & Layers::Mask(layer)) != 0) m_SortNeeded[mask] = true;
  }
}

const std::vector<Ref<KyrnPostProcessVolume>>& KyrnManagerSetting::GrabVolumes(int mask) {
  auto found = m_SortedVolumes.find(mask);
  if (found == m_SortedVolumes.end()) {
    // Nothing is cached here, so a volume registered later is still found when the list is first
    // built.
    if (m_Volumes.empty()) return empty;
    std::vector<Ref<KyrnPostProcessVolume>> list;
    for (const Ref<KyrnPostProcessVolume>& volume : m_Volumes) {
      // The layer it registered with, which its unregistering will use too: a list built from the object's layer of
      // the moment would keep a volume moved while enabled after it left, and blend it twice once it came back.
      if (volume && (mask & Layers::Mask(volume->RegisteredLayer())) != 0) {
        list.push_back(volume);
        m_SortNeeded[mask] = true;
      }
    }
    found = m_SortedVolumes.emplace(mask, std::move(list)).first;
  }
  if (bool& sortNeeded = m_SortNeeded[mask]) {
    sortNeeded = false;
    SortByPriority(found->second);
  }
  return found->second;
}

// Stable insertion sort, lowest priority first: 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2. Equal
// priorities keep their order, and a dead handle counts as 0.
void KyrnManagerSetting::SortByPriority(std::vector<Ref<KyrnPostProcessVolume>>& volumes) {
  const auto priorityOf = [](const Ref<KyrnPostProcessVolume>& volume) {
    const KyrnPostProcessVolume* alive = volume.Get();
    return alive ? alive->priority : 0.0F;
  };
  for (size_t i = 1; i < volumes.size(); ++i) {
    Ref<KyrnPostProcessVolume> moving = volumes[i];
    const float priority = priorityOf(moving);
    size_t j = i;
    for (; j > 0 && priorityOf(volumes[j - 1]) > priority; --j) volumes[j] = volumes[j - 1];
    volumes[j] = std::move(moving);
  }
}

// Without this reset, each build would blend on top of the previous result. Parameters are paired
// by index, up to the shorter list.
void KyrnManagerSetting::ReplaceData(KyrnPostProcessLayer& layer) {
  for (const Owned<KyrnPostProcessEffectSettings>& defaults : kyrnPostProcessManager.GetBaseSettings()) {
    KyrnPostProcessBundle* bundle = layer.FindBundle(Type::Of(typeid(*defaults)));
    if (!bundle || !bundle->settings) continue;
    const auto& from = defaults->parameters();
    const auto& to = bundle->settings->parameters();
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) to[i]->SetValue(*from[i]);
  }
}

// Later volumes weigh on what earlier ones left: a linearly blended parameter with default 0 goes
// to 5 by a volume of 10 at weight 0.5, then to 12.5 by one of 20 at 0.5.
void KyrnManagerSetting::UpdateSettings(KyrnPostProcessLayer& layer, const Camera* /*camera*/) {
  ReplaceData(layer);
  // By index, and by handle: a volume may be disabled while the walk runs.
  const std::vector<Ref<KyrnPostProcessVolume>>& volumes = GrabVolumes(layer.volumeLayer);
  for (size_t i = 0; i < volumes.size(); ++i) {
    const KyrnPostProcessVolume* volume = volumes[i].Get();
    // Written as a negated comparison, the weight test also rejects NaN.
    if (!volume || !volume->IsActiveAndEnabled() || !volume->isGlobal || !(volume->weight > 0)) continue;
    const KyrnPostProcessProfile* profile = volume->profileRef();
    if (!profile) continue;
    // A weight of 2.5 blends as 1, so the result cannot overshoot the volume's value.
    layer.GetKyrnLayerRenderEffect().OverrideSettings(profile->settings, std::min(volume->weight, 1.0F));
  }
}

}  // namespace Halcyra
