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

void LuaMonitor::TraceHandler(const Qelua::CallEvent& event) {
  if (callIndex >= callMaxCount) return;
  if (event.isReturn) return OnReturn(event);
  if (callIndex == callStack.size()) callStack.emplace_back();
  CallInfo& call = callStack[callIndex++];
  call.file = event.file;
  call.name = event.name;
  call.line = event.line;
  call.callsBefore = calls++;
}

void LuaMonitor::OnReturn(const Qelua::CallEvent& event) {
  // Tail calls, native functions and errors leave entries that no return of their own takes off.
  const CallInfo* call = nullptr;
  do {
    if (callIndex == 0) return;
    call = &callStack[--callIndex];
  } while (call->line != event.line || call->file != event.file || call->name != event.name);

  const int count = calls - call->callsBefore;
  if (count < warningMaxLayer) return;
  StatisticsInfo& statistics = statisticsDic[call->file + std::to_string(call->line)];
  statistics.function = *call;
  statistics.callMethodTimes = count;

  std::set<std::string_view> seen;
  for (size_t i = callIndex; i < std::min(callIndex + count, callStack.size()); ++i) {
    const CallInfo& child = callStack[i];
    const int childCount = calls - child.callsBefore;
    if (seen.insert(child.name).second && childCount > childMinLayer) {
      statistics.children += fmt::format("{},{},{}:{}   ", child.file, child.line, child.name, childCount);
    }
  }
}

void LuaMonitor::Update() {
  callIndex = 0;
  calls = 0;
  for (const auto& [key, statistics] : std::exchange(statisticsDic, {})) {
    const CallInfo& function = statistics.function;
    Vell::Log::Error("lua代码写得太复杂：{}, 费性能! 请及时处理! {}, {}, {}, {}", statistics.callMethodTimes,
                     function.file, function.line, function.name, statistics.children);
  }
}

}  // namespace Halcyra
