#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "environment/postprocessing/KyrnPostProcessEffectSettings.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

class KyrnPostProcessLayer;
class KyrnPostProcessManager;
class KyrnPostProcessVolume;

/// One effect of the stack: its settings class, its attribute, and how to make its settings.
struct KyrnPostProcessEffectType {
  const Vell::Type* type = nullptr;
  KyrnPostProcessAttribute attribute;
  Vell::Ref<KyrnPostProcessEffectSettings> (*create)() = nullptr;
};

/// The enabled volumes, and per layer mask those on its layers in order of priority.
class KyrnManagerSetting {
 public:
  static constexpr int k_MaxLayerCount = 32;

  explicit KyrnManagerSetting(KyrnPostProcessManager& manager) : kyrnPostProcessManager(manager) {}

  /// With the layer of the volume's object, read now.
  void Register(KyrnPostProcessVolume& volume);
  void Unregister(KyrnPostProcessVolume& volume);
  void Register(KyrnPostProcessVolume& volume, int layer);
  /// Removes it without sorting anything.
  void Unregister(KyrnPostProcessVolume& volume, int layer);
  /// The lists of every mask that holds the layer are sorted before their next use.
  void SetLayerDirty(int layer);

  /// The volumes on the mask's layers, by ascending priority; equal priorities keep their order.
  const std::vector<Vell::Ref<KyrnPostProcessVolume>>& GrabVolumes(int mask);
  /// Insertion sort: stable and quick on lists that are nearly in order already.
  static void SortByPriority(std::vector<Vell::Ref<KyrnPostProcessVolume>>& volumes);

  /// Resets the layer's working settings to the defaults.
  void ReplaceData(KyrnPostProcessLayer& layer);
  /// Resets, then blends every enabled global volume on the layer's mask over the defaults by its weight.
  void UpdateSettings(KyrnPostProcessLayer& layer, const Vell::Camera* camera);
  bool IsVolumeRenderedByCamera(const KyrnPostProcessVolume& /*volume*/, const Vell::Camera* /*camera*/) const {
    return true;
  }

  int VolumeCount() const { return static_cast<int>(m_Volumes.size()); }

 private:
  KyrnPostProcessManager& kyrnPostProcessManager;
  std::vector<Vell::Ref<KyrnPostProcessVolume>> m_Volumes;
  std::unordered_map<int, std::vector<Vell::Ref<KyrnPostProcessVolume>>> m_SortedVolumes;
  std::unordered_map<int, bool> m_SortNeeded;
  std::vector<Vell::Ref<KyrnPostProcessVolume>> empty;
};

/// Knows every effect of the stack and keeps one default settings object of each, every parameter overridden.
class KyrnPostProcessManager : public Vell::Singleton<KyrnPostProcessManager> {
 public:
  static KyrnPostProcessManager& instance() { return Instance(); }

  KyrnPostProcessManager();
  ~KyrnPostProcessManager();
  KyrnPostProcessManager(const KyrnPostProcessManager&) = delete;
  KyrnPostProcessManager& operator=(const KyrnPostProcessManager&) = delete;

  /// The effects, in the order the stack lists them: bloom, depth of field, the wave.
  static std::vector<KyrnPostProcessEffectType> EffectTypes();

  void ReloadBaseTypes();
  void CleanBaseTypes();

  KyrnManagerSetting& GetKyrnManagerSetting() { return kyrnManagerSetting; }
  const std::vector<Vell::Owned<KyrnPostProcessEffectSettings>>& GetBaseSettings() const { return m_BaseSettings; }
  const std::vector<KyrnPostProcessEffectType>& SettingsTypes() const { return settingsTypes; }
  /// The effect of that settings class, or null.
  const KyrnPostProcessEffectType* FindType(const Vell::Type& type) const;
  const KyrnPostProcessEffectType* FindType(std::string_view name) const;

  void UpdateSettings(KyrnPostProcessLayer& layer, const Vell::Camera* camera) {
    kyrnManagerSetting.UpdateSettings(layer, camera);
  }

 private:
  std::vector<Vell::Owned<KyrnPostProcessEffectSettings>> m_BaseSettings;
  std::vector<KyrnPostProcessEffectType> settingsTypes;
  KyrnManagerSetting kyrnManagerSetting{*this};
};

}  // namespace Halcyra
