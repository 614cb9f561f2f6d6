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
    std::string file;
    std::string name;
    int line = 0;
    int callsBefore = 0;
  };

  struct StatisticsInfo {
    CallInfo function;
    int callMethodTimes = 0;
    std::string children;
  };

  void TraceHandler(const Qelua::CallEvent& event);
  void OnReturn(const Qelua::CallEvent& event);
  void Update();

  std::vector<CallInfo> callStack;  ///< Its entries are reused; those from `callIndex` on have returned.
  size_t callIndex = 0;
  int calls = 0;                                                ///< Since the last update.
  Vell::OrderedMap<std::string, StatisticsInfo> statisticsDic;  ///< What the next update reports.
  Vell::Subscription frameListener;
};

}  // namespace Halcyra
