#pragma once

#include <string>
#include <vector>

#include "engine/render/QualitySettings.h"

namespace Halcyra {

/// The engine's quality settings for one level of the game's.
class QualityLevel : public Vell::QualitySettings {
 public:
  static void Describe(Vell::TypeBuilder<QualityLevel>& type);

  QualityLevel();

  /// The level's name, as the quality settings list it.
  const std::string& Name() const { return name; }
  /// A `ShadowQuality` to use in place of the level's own from the next `Active` on; -1 for none.
  void SetOverrideShadows(int value) { overrideShadowQuality = value; }
  /// Puts the settings in force.
  void Active() const;

 private:
  std::string name;
  int overrideShadowQuality = -1;
};

/// What a list of switches, one for each level, says for a level: off where it has no entry.
bool IsEnabledAtLevel(const std::vector<bool>& enabledLevels, int level);

}  // namespace Halcyra
