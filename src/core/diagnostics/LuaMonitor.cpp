/*
 * Counts Lua calls through a hook on the Lua state and logs the functions that cost too many. Each
 * call event pushes an entry stamped with the running call counter; the matching return subtracts
 * that stamp to get the calls made meanwhile. Update then logs the marked functions and resets
 * stack and counter for the next frame.
 */
#include "core/diagnostics/LuaMonitor.h"

#include <algorithm>
#include <set>

#include "core/scheduler/Scheduler.h"
#include "core/startup/GameRoot.h"
#include "engine/base/Log.h"
#include "lua/LuaState.h"

namespace Halcyra {

bool LuaMonitor::IsValid() { return GameRoot::Instance() && GameRoot::Instance()->GetLuaState(); }

void LuaMonitor::Start() {
  if (!IsValid()) return;
  GameRoot::Instance()->GetLuaState()->SetCallHook(
      [](const Qelua::CallEvent& event) { Instance().TraceHandler(event); });
  Instance().frameListener = Scheduler::AddFrameListener([] { Instance().Update(); });
}

void LuaMonitor::Stop() {
  if (IsValid()) GameRoot::Instance()->GetLuaState()->SetCallHook(nullptr);
}

void LuaMonitor::TraceHandler(const Qelua::CallEvent& debugInfo) {
  // At the limit returns are ignored as well, so the stack stays full until Update resets
  // callIndex.
  if (callIndex >= callMaxCount) return;
  if (debugInfo.isReturn) return OnReturn(debugInfo);
  if (callIndex == callStack.size()) callStack.emplace_back();
  CallInfo& call = callStack[callIndex++];
  call.file = debugInfo.file;
  call.line = debugInfo.line;
  call.name = debugInfo.name;
  call.statckLayer = curStatckLayer++;
}

void LuaMonitor::OnReturn(const Qelua::CallEvent& debugInfo) {
  // Tail calls, native functions and errors leave entries that no return of their own takes off.
  const CallInfo* call = nullptr;
  // Pops until source, line and name all match. A return whose call was never recorded, or was
  // dropped by Update, empties the stack and reports nothing.
  do {
    if (callIndex == 0) return;
    call = &callStack[--callIndex];
  } while (call->line != debugInfo.line || call->file != debugInfo.file || call->name != debugInfo.name);

  // The count includes the call itself: begun at stamp 5 and returning at counter 8005, it gives
  // 8000 and is just reported.
  const int count = curStatckLayer - call->statckLayer;
  if (count < warningMaxLayer) return;
  StatisticsInfo& statistics = statisticsDic[call->file + std::to_string(call->line)];
  statistics.fileName = call->file;
  statistics.funName = call->name;
  statistics.line = call->line;

  std::set<std::string_view> seen;
  // Popped slots keep their data until overwritten, so the scan can still read returned calls,
  // starting with this function's own slot.
  for (size_t i = callIndex; i < std::min(callIndex + count, callStack.size()); ++i) {
    const CallInfo& child = callStack[i];
    // Measured from the child's start up to now, not up to its own return.
    const int childCount = curStatckLayer - child.statckLayer;
    if (seen.insert(child.name).second && childCount > childMinLayer) {
      statistics.childStatisticsList.push_back(
          fmt::format("{},{},{}:{}", child.file, child.line, child.name, childCount));
    }
  }
  statistics.callMethodTimes = count;
  statistics.isDirty = true;
}

void LuaMonitor::Update() {
  callIndex = 0;
  curStatckLayer = 0;
  for (auto& [key, statistics] : statisticsDic) {
    if (!statistics.isDirty) continue;
    std::string children;
    for (const std::string& child : std::exchange(statistics.childStatisticsList, {})) children += child + "   ";
    statistics.isDirty = false;
    Vell::Log::Error("lua代码写得太复杂：{}, 费性能! 请及时处理! {}, {}, {}, {}", statistics.callMethodTimes,
                     statistics.fileName, statistics.line, statistics.funName, children);
  }
}

}  // namespace Halcyra
