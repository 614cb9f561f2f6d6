#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// The memory reports that the scripts may switch on: a snapshot of graphic resources, Lua memory and the allocator,
/// written under the persistent data folder, and a log of the scene changes. Its switches survive restarts.
class MemoryReports : public Vell::Singleton<MemoryReports> {
 public:
  bool isCollectGraphicMem = false;    ///< The memory inspector counts graphic resources every frame.
  bool isShowGraphicWindow = false;    ///< The memory inspector's window is drawn.
  bool isLowMemColllect = false;       ///< A low-memory notice writes a report, at most once a minute.
  bool isChangeSceneColllect = false;  ///< Scene changes are logged.
  int maxSceneLogCount = 0;            ///< The most scene changes kept.
  /// The scene changes, oldest first; absent until logging is first switched on.
  std::optional<std::deque<std::string>> sceneLogQueue;

  /// The snapshot: run time, scene, graphic resources, Lua memory, allocator, one line each.
  std::string Snapshot(bool forceCollect) const;
  /// Writes "MemoryInfo/NAME_TIME.txt"; with `reportFrettle` the snapshot is also logged as an error. Unless the
  /// inspector counts already, it counts for a second of real time first.
  void CollectMemoryInfo(const std::string& fileName, bool reportFrettle);
  void DoCollectMemoryInfo(const std::string& fileName, bool reportFrettle) const;
  /// Logs the scene changes as an error, and/or writes them to "ChangeSceneMemoryInfo/SceneMemoryLog_TIME.txt".
  void PrintSceneMemoryLog(bool reportFrettle, bool writeLocal) const;

  void SetIsCollectGraphicMem(bool value) { isCollectGraphicMem = isShowGraphicWindow = value; }
  /// Switching it on empties the log, which keeps at most `maxCount` entries.
  void SetIsChangeSceneColllect(bool value, int maxCount);

 private:
  void OnLevelChanged(const std::string& oldScene, const std::string& newScene);

  Vell::Subscription levelChanged;
};

}  // namespace Halcyra
