#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/DataAsset.h"
#include "scene/quality/QualityLevel.h"

namespace Halcyra {

/// Names one listener to the quality level.
struct QualityListener {
  Vell::Listener listener;
  bool removed = false;
};

/// The game's graphics quality levels, 0 being the best, and which of them is current.
/// Loading the asset puts it in charge; without one, a change of level only reaches the listeners.
class QualityConfig final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<QualityConfig>& type);

  using Level = std::shared_ptr<Halcyra::QualityLevel>;

  /// The loaded asset, or null.
  static QualityConfig* Instance();
  /// Unloads the asset.
  static void ClearInstance();

  static int QualityLevel();
  /// A change applies that level's settings, if there is such a level, and tells the listeners, ignoring their errors.
  static void SetQualityLevel(int level);
  /// Always 0, the best level.
  static int GetMaxQualityLevel() { return 0; }
  /// Replaces one level's shadow quality; -1 returns to its own.
  static void SetOverrideShadowQuality(int level, int shadowQuality);

  /// Raised after each change of level. Native code keeps its listener in a `Subscription`.
  static Vell::Event<>& QualityChanged();
  /// Calls back after each change of level until the entry is given to `UnlistenQualtiy`.
  static std::shared_ptr<QualityListener> ListenQualityChanged(const Vell::Action& callback);
  /// Throws when the entry was removed in this way before.
  static void UnlistenQualtiy(QualityListener& entry);
  /// Goes to level 2 without applying it or telling anyone, and drops all listeners.
  static void OnGameStop();

  int GetLevelCount() const { return static_cast<int>(levels.size()); }
  /// Throws when there is no such level.
  Level GetLevel(int index) const;
  /// Null when no level has the name.
  Level GetLevel(const std::string& levelName) const;

 private:
  void OnEnable() override;

  /// Null when no asset is loaded or it has no such level.
  static Level FindLevel(int index);
  static void ApplyCurrentLevel();

  std::vector<Level> levels;  ///< The levels, the best first.
};

}  // namespace Halcyra
