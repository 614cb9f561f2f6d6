#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/DataAsset.h"

namespace Halcyra {

class IAudioController;

/// What a full group does with a new sound.
enum class EliminationMode : int32_t {
  SkipCurrent = 0,     ///< Refuses it.
  StopByLeftTime = 1,  ///< Stops the playing sound with the least time left, and takes the new one.
};

/// Sounds of several items that limit one another: how many may play at once, and how close together they may start.
/// Its counts are shared by every item that names it. Times are real seconds since start-up.
class AudioGroup final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<AudioGroup>& type);

  /// True when the group may take a sound now, or, under `StopByLeftTime`, once it has stopped the sound that would end
  /// soonest. A stopped sound leaves the counts only when its controller is retired.
  bool CheckPlayableAndTryToEliminate();
  /// Whether the interval has passed and there is room.
  bool IsPlayable() const;
  /// Counts a sound that has started.
  void AddPlaying(const std::shared_ptr<IAudioController>& controller);
  /// Gives back the count of a sound that has finished; never below 0.
  void StopPlaying(const std::shared_ptr<IAudioController>& controller);

  EliminationMode Mode() const { return eliminationMode; }
  void SetMode(EliminationMode value) { eliminationMode = value; }
  float Interval() const { return interval; }
  void SetInterval(float seconds) { interval = seconds; }
  int MaxCount() const { return maxCount; }
  void SetMaxCount(int value) { maxCount = value; }
  /// Sounds of the group's items playing now; never below 0.
  int PlayingCount() const { return playingCount; }

 private:
  EliminationMode eliminationMode = EliminationMode::SkipCurrent;  ///< What a full group does with a new sound.
  float interval = 0;                                              ///< Least seconds between two plays in the group.
  int maxCount = 0;                                                ///< Most sounds at once; 0 or less is no limit.

  /// The sounds that `StopByLeftTime` chooses from, in the order they started. The controllers are not kept alive here.
  std::vector<std::weak_ptr<IAudioController>> playgings;
  float lastTime = 0;
  int playingCount = 0;
};

}  // namespace Halcyra
