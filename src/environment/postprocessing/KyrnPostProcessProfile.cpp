/*
 * Finds effect settings in a profile's list by class or class name, switches effects by quality
 * and exposes the profile to scripts. A name is first turned into a class through the manager's
 * effect table, while the typed getters search the list directly and need no manager. Lookups hand
 * out the entry itself and not a copy, so an edit shows wherever the profile is used.
 */
#include "environment/postprocessing/KyrnPostProcessProfile.h"

#include <algorithm>

#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessManager.h"
#include "environment/postprocessing/KyrnWave.h"

namespace Halcyra {

using namespace Vell;

// Compares the run-time class by the address of its Type. An empty entry is skipped first, as
// typeid cannot look through a null pointer.
bool KyrnPostProcessProfile::HasSettings(const Type& type) const {
  return std::ranges::any_of(settings, [&](const Ref<KyrnPostProcessEffectSettings>& entry) {
    const KyrnPostProcessEffectSettings* alive = entry.Get();
    return alive && &Type::Of(typeid(*alive)) == &type;
  });
}

// The exact-class test comes first, so a profile holding only a class derived from the one asked
// for gives null.
KyrnPostProcessEffectSettings* KyrnPostProcessProfile::GetEffect(const Type& type) const {
  if (!HasSettings(type)) return nullptr;
  for (const Ref<KyrnPostProcessEffectSettings>& entry : settings) {
    KyrnPostProcessEffectSettings* alive = entry.Get();
    if (alive && Type::Of(typeid(*alive)).Upcast(alive, type)) return alive;
  }
  return nullptr;
}

KyrnPostProcessEffectSettings* KyrnPostProcessProfile::GetEffect(std::string_view name) const {
  const KyrnPostProcessEffectType* effect = KyrnPostProcessManager::instance().FindType(name);
  return effect ? GetEffect(*effect->type) : nullptr;
}

KyrnBloom* KyrnPostProcessProfile::GetKyrnBloom() const { return GetExactly<KyrnBloom>(); }
KyrnDepthOfField* KyrnPostProcessProfile::GetDepthOfField() const { return GetExactly<KyrnDepthOfField>(); }
KyrnWave* KyrnPostProcessProfile::GetWaveSetting() const { return GetExactly<KyrnWave>(); }
KyrnColorGrading* KyrnPostProcessProfile::GetClorGrading() const { return GetExactly<KyrnColorGrading>(); }

// Writes the flags both ways: quality 0 turns both on, 1 leaves only bloom on, 2 turns both off.
// On a shared profile this reaches every volume that blends it.
void KyrnPostProcessProfile::SetQualityChange(int quality) {
  if (KyrnBloom* bloom = GetKyrnBloom()) bloom->active = quality < 2;
  if (KyrnColorGrading* grading = GetClorGrading()) grading->active = quality < 1;
}

// The rest keep their order: bloom, empty, wave becomes bloom, wave.
void KyrnPostProcessProfile::OnEnable() {
  std::erase_if(settings, [](const Ref<KyrnPostProcessEffectSettings>& entry) { return !entry; });
}

void KyrnPostProcessProfile::Describe(TypeBuilder<KyrnPostProcessProfile>& type) {
  using Self = KyrnPostProcessProfile;
  type.PublicField("settings", &Self::settings)
      .PublicField("isDirty", &Self::isDirty)
      .Static("New", [] { return DataAsset::CreateInstance<Self>(); })
      .Method("HasSettings", &Self::HasSettings)
      .Method("GetKyrnBloom", &Self::GetKyrnBloom)
      .Method("GetDepthOfField", &Self::GetDepthOfField)
      .Method("GetClorGrading", &Self::GetClorGrading)
      .Method("GetWaveSetting", &Self::GetWaveSetting)
      .Method("SetQualityChange", &Self::SetQualityChange)
      .Alias("KyrnPostProcessing.KyrnPostProcessProfile");
}

}  // namespace Halcyra
