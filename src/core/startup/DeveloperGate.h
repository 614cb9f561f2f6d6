#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// What start-up and the script loader ask of the developer GUI. app/Wiring.cpp gives the answers; without one a
/// switch is off and a step is skipped.
struct DeveloperGate : Vell::Singleton<DeveloperGate> {
  Vell::Callback<bool()> isOpen;
  Vell::Action init;
  Vell::Callback<void(Vell::Action play)> showLoginWindow;  ///< Without it the game starts at once.
  Vell::Action deleteSwitches;
  Vell::Callback<bool()> useLocalLua;
  Vell::Callback<bool()> debugLuaBundles;
  Vell::Callback<std::string()> dataPath;
  /// The memory inspector's one-line summary of graphic resources; it counts them first when asked to force it.
  Vell::Callback<std::string(bool forceCollect)>
      graphicMemoryInfo;  ///< The development tree, used when the run names no source folder.
};

}  // namespace Halcyra
