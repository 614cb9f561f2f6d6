#pragma once

#include <vector>

#include "environment/postprocessing/KyrnPostProcessEffectSettings.h"

namespace Halcyra {

class KyrnBloom;
class KyrnDepthOfField;
class KyrnColorGrading;
class KyrnWave;

/// A set of effect settings, normally one of each kind, that volumes blend in.
class KyrnPostProcessProfile final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPostProcessProfile>& type);

  /// Whether some entry is of exactly this class; a derived class does not count.
  bool HasSettings(const Vell::Type& type) const;
  /// The first entry that is a T, or null.
  template <class T>
  T* GetSetting() const {
    for (const Vell::Ref<KyrnPostProcessEffectSettings>& entry : settings) {
      if (T* found = dynamic_cast<T*>(entry.Get())) return found;
    }
    return nullptr;
  }
  /// The first entry of exactly class T, or null.
  template <class T>
  T* GetExactly() const {
    return HasSettings(Vell::TypeOf<T>()) ? GetSetting<T>() : nullptr;
  }

  /// The first entry of exactly this effect's class; null when the profile has none.
  KyrnPostProcessEffectSettings* GetEffect(const Vell::Type& type) const;
  /// The same by the class's name; null too when the stack has no such effect.
  KyrnPostProcessEffectSettings* GetEffect(std::string_view name) const;

  /// The profile's bloom, or nil when it has none.
  KyrnBloom* GetKyrnBloom() const;
  /// The profile's depth of field, or nil when it has none.
  KyrnDepthOfField* GetDepthOfField() const;
  /// The colour grading, spelt as scripts have always called it.
  KyrnColorGrading* GetClorGrading() const;
  /// The profile's screen wave, or nil when it has none.
  KyrnWave* GetWaveSetting() const;

  /// Switches effects off on weaker devices: bloom stays below quality 2, colour grading below 1.
  void SetQualityChange(int quality);

  /// The effects' settings, one entry per effect; empty ones are dropped as the profile loads.
  std::vector<Vell::Ref<KyrnPostProcessEffectSettings>> settings;
  bool isDirty = true;  ///< For scripts and tools; the stack does not read it.

 protected:
  void OnEnable() override;
};

}  // namespace Halcyra
