#pragma once

#include "engine/object/Behaviour.h"
#include "environment/postprocessing/KyrnPostProcessProfile.h"

namespace Halcyra {

/// Blends its profile into every post-processing layer whose mask holds its object's layer, while it is enabled
/// and global. Only global volumes blend; the blend distance is kept for tools and scripts.
class KyrnPostProcessVolume final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPostProcessVolume>& type);

  /// This volume's own copy of its shared profile, made on the first read; edits to it leave the asset alone.
  KyrnPostProcessProfile* profile();
  void SetProfile(KyrnPostProcessProfile* value);
  /// What blending uses: the own copy once there is one, else the shared profile.
  KyrnPostProcessProfile* profileRef() const;
  /// Whether the volume has its own profile yet, from reading `profile` or from setting one.
  bool HasInstantiatedProfile() const { return static_cast<bool>(m_InternalProfile); }
  /// The layer its scene object had when it was last enabled: the registry's idea of where it is.
  int RegisteredLayer() const { return registeredLayer; }

  /// The profile asset that blends while the volume has none of its own.
  Vell::Ref<KyrnPostProcessProfile> sharedProfile;
  float priority = 0;     ///< Higher blends later, and so wins. Changing it re-sorts nothing until a volume registers.
  float weight = 1;       ///< 0 to 1; above 1 counts as 1.
  bool isGlobal = false;  ///< Blends wherever the camera is; a volume that is not global does not blend.
  float blendDistance = 0;  ///< Stored for tools and scripts; blending does not read it.

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DestroyOwnProfile();

  Vell::Ref<KyrnPostProcessProfile> m_InternalProfile;
  bool ownsInternalProfile = false;
  int registeredLayer = 0;  ///< The layer it was registered under, so it leaves the same lists.
};

}  // namespace Halcyra
