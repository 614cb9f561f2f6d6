/*
 * Manages which profile a volume blends and keeps the volume registered with the manager while it
 * is enabled. A volume starts on its shared profile; reading the profile property makes a private
 * copy, and setting one replaces that copy. Only a copy made here is destroyed here, which the
 * ownership flag tracks.
 */
#include "environment/postprocessing/KyrnPostProcessVolume.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnPostProcessManager.h"

namespace Halcyra {

using namespace Vell;

KyrnPostProcessProfile* KyrnPostProcessVolume::profile() {
  // Reading is enough to detach the volume: from then on profileRef returns the copy, and a later
  // change of sharedProfile has no effect on blending.
  if (!m_InternalProfile) {
    Ref<KyrnPostProcessProfile> own = DataAsset::CreateInstance<KyrnPostProcessProfile>();
    own->SetHideFlags(HideFlags::DontSave);
    if (KyrnPostProcessProfile* shared = sharedProfile.Get()) {
      own->SetName(shared->Name() + " (Instance)");
      // Each settings object is cloned too. Copying just the references would let edits to the
      // copy reach the shared asset.
      for (const Ref<KyrnPostProcessEffectSettings>& settings : shared->settings) {
        if (settings) own->settings.push_back(Instantiate(settings));
      }
    }
    m_InternalProfile = own;
    ownsInternalProfile = true;
  }
  return m_InternalProfile.Get();
}

// The profile passed in is not owned and outlives the volume. Null drops the current one, so
// blending returns to the shared profile.
void KyrnPostProcessVolume::SetProfile(KyrnPostProcessProfile* value) {
  if (value == m_InternalProfile.Get()) return;
  DestroyOwnProfile();
  m_InternalProfile = value;
}

KyrnPostProcessProfile* KyrnPostProcessVolume::profileRef() const {
  return m_InternalProfile ? m_InternalProfile.Get() : sharedProfile.Get();
}

void KyrnPostProcessVolume::OnEnable() {
  // Kept because the object may change layer while enabled: registered on 8 and moved to 10, it
  // must still leave the lists of 8.
  registeredLayer = GetGameObject().Layer();
  KyrnPostProcessManager::instance().GetKyrnManagerSetting().Register(*this, registeredLayer);
}

void KyrnPostProcessVolume::OnDisable() {
  // Uses the manager only if there is one, so disabling a volume during shutdown does not create
  // it again.
  if (KyrnPostProcessManager* manager = KyrnPostProcessManager::Existing()) {
    manager->GetKyrnManagerSetting().Unregister(*this, registeredLayer);
  }
}

void KyrnPostProcessVolume::OnDestroy() { DestroyOwnProfile(); }

void KyrnPostProcessVolume::DestroyOwnProfile() {
  if (!ownsInternalProfile) return;
  ownsInternalProfile = false;
  if (KyrnPostProcessProfile* own = m_InternalProfile.Get()) {
    // The clones go first, while the profile that lists them can still be read.
    for (const Ref<KyrnPostProcessEffectSettings>& settings : own->settings) {
      if (settings) DestroyImmediate(settings);
    }
    DestroyImmediate(m_InternalProfile);
  }
  m_InternalProfile = nullptr;
}

void KyrnPostProcessVolume::Describe(TypeBuilder<KyrnPostProcessVolume>& type) {
  using Self = KyrnPostProcessVolume;
  type.PublicField("sharedProfile", &Self::sharedProfile)
      .PublicField("priority", &Self::priority)
      .PublicField("weight", &Self::weight)
      .PublicField("isGlobal", &Self::isGlobal)
      .PublicField("blendDistance", &Self::blendDistance)
      .Property("profile", &Self::profile, &Self::SetProfile)
      .Method("HasInstantiatedProfile", &Self::HasInstantiatedProfile)
      .Alias("KyrnPostProcessing.KyrnPostProcessVolume");
}

}  // namespace Halcyra
