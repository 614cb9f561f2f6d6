#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"

namespace Qelua {
struct CallEvent;
}

namespace Halcyra {

/// Reports, once a frame, the Lua functions during whose run too many calls were made. Nothing is compiled meanwhile.
class LuaMonitor : public Vell::Singleton<LuaMonitor> {
 public:
  /// Whether there is a Lua state to watch.
  static bool IsValid();
  /// Watches the running game's state; does nothing without one.
  static void Start();
  static void Stop();

 private:
  static constexpr size_t callMaxCount = 10000;  ///< Once this many calls are open, events wait for the next frame.
  static constexpr int warningMaxLayer = 8000;   ///< A function is reported from this many calls on.
  static constexpr int childMinLayer = 1000;     ///< A callee is named in the report above this many.

  struct CallInfo {
    std::string file;  ///< The short source name.
    int line = 0;      ///< Where the function is defined.
    std::string name;
    int statckLayer = 0;  ///< The calls made since the last update, when this one began.
  };

  struct StatisticsInfo {
    std::string fileName;
    std::string funName;
    int line = 0;
    int callMethodTimes = 0;  ///< The latest count.
    bool isDirty = false;     ///< The next update reports it.
    std::vector<std::string> childStatisticsList;
  };

  void TraceHandler(const Qelua::CallEvent& debugInfo);
  void OnReturn(const Qelua::CallEvent& debugInfo);
  void Update();

  std::vector<CallInfo> callStack;  ///< Its entries are reused; those from `callIndex` on have returned.
  size_t callIndex = 0;
  int curStatckLayer = 0;  ///< The calls made since the last update.
  /// By source and line; an entry stays for the process.
  Vell::OrderedMap<std::string, StatisticsInfo> statisticsDic;
  Vell::Subscription frameListener;
};

}  // namespace Halcyra
