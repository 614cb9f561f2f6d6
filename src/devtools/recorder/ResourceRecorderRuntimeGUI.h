#pragma once

#include <deque>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"

namespace Vell {
class Object;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Counts, while it records, the asset loads that the scripts report through `RuntimeGUIMgr.OnLoadObject`, per bundle,
/// with the main character's level and the run time at the bundle's first load; keeps the 15 latest loads for its
/// detail view; and saves the table as "Resource Recordings.csv". What it records belongs to the process and outlasts
/// restarts. The developer GUI draws it once `ShowGUI` has been called.
class ResourceRecorderRuntimeGUI {
 public:
  /// One bundle's loads.
  struct Info {
    std::string bundleName;
    int level = 0;              ///< The main character's level at the first load.
    int firstUseTimeStamp = 0;  ///< Whole seconds of real time at the first load.
    int useCount = 0;
    std::string assetName;  ///< Of the latest load.
  };

  static void Describe(Vell::TypeBuilder<ResourceRecorderRuntimeGUI>& type);

  static constexpr size_t latestKept = 15;

  /// From now on the developer GUI draws the recorder.
  void ShowGUI() { isShow = true; }
  bool IsShown() const { return isShow; }
  void OnGUI();

  /// Starts recording, when it is not and the game's root exists: the manager's load observer becomes `LoadAction`.
  static void Start();
  /// Stops recording and clears the manager's load observer.
  static void Stop();
  /// Writes "Resource Recordings.csv" in the persistent data folder: a byte-order mark, a header, one line per bundle
  /// in the order of first use, each ending in a comma. Throws when the file cannot be written.
  static void Save();
  /// Records one load; loads with an empty name are ignored.
  static void LoadAction(const std::string& bundleName, const std::string& assetName, const Vell::Ref<Vell::Object>&);

  /// Whether loads are being recorded, between `Start` and `Stop`.
  static bool IsRecording();
  static const Vell::OrderedMap<std::string, Info>& Recordings();
  /// Copies of the latest loads, oldest first.
  static const std::deque<Info>& LastResources();

 private:
  bool autoRecording = false;  ///< Starts recording at the next drawing.
  bool showDetaile = false;
  bool isShow = false;
};

}  // namespace Halcyra
