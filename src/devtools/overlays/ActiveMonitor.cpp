/*
 * Gathers the enable and disable events of objects in one shared map and judges them in a single
 * sweep. `Record` appends an event with the scripts' stack at that moment. `Statistics` passes
 * over objects that are gone, have a single event, or are excused by `Tolerated` or `FlipsBack`,
 * logs the others with all their stacks, and empties the map. A report thus covers the events
 * since the previous sweep.
 */
#include "devtools/overlays/ActiveMonitor.h"

#include <array>

#include "core/facade/UtilVx.h"
#include "core/startup/GameRoot.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Targets : Singleton<Targets> {
  OrderedMap<Ref<GameObject>, std::vector<ActiveMonitor::LogItem>> monitorTargets;
};

/// Sources whose objects switch a few times as a matter of course, and how many items they may have unreported.
struct Tolerance {
  std::string_view reason;
  size_t fewest;
};
constexpr std::array tolerances = {Tolerance{"GameObjectAttach", 4}, Tolerance{"UI3DModel", 3},
                                   Tolerance{"UIEffect", 3}, Tolerance{"UIOverrideOrder", 3}};

// `fewest` is the first count that is no longer excused: with 4, three items pass and four do not.
// A reason must match exactly, and one outside the table gets no allowance.
bool Tolerated(const std::string& reason, size_t count) {
  for (const Tolerance& tolerance : tolerances) {
    if (reason == tolerance.reason) return count < tolerance.fewest;
  }
  return false;
}

/// Whether the switching ends away from where it began: an odd count of flips from an enable, say.
bool FlipsBack(const std::vector<ActiveMonitor::LogItem>& items) {
  // `items` must not be empty, as both ends are read unchecked. In alternating runs,
  // enable-disable, enable-disable-enable and disable-enable-disable are true, while
  // disable-enable is false. Two enables in a row are false too: equal ends need an odd count.
  const size_t count = items.size();
  const bool odd = count % 2 == 1;
  if (items.front().isEnable) return items.back().isEnable ? odd : !odd;
  return !items.back().isEnable && odd;
}

}  // namespace

const OrderedMap<Ref<GameObject>, std::vector<ActiveMonitor::LogItem>>& ActiveMonitor::MonitorTargets() {
  return Targets::Instance().monitorTargets;
}

void ActiveMonitor::Record(const Ref<GameObject>& target, bool isEnable, const std::string& reason) {
  const GameRoot* root = GameRoot::Instance();
  // The root is needed because it supplies the stack for the entry.
  if (!target || !root) return;
  Targets::Instance().monitorTargets[target].push_back(
      {isEnable, reason, Format("{0} {1}", isEnable ? "Enable" : "Disable", root->GetDebugTrackback())});
}

void ActiveMonitor::Statistics() {
  auto& targets = Targets::Instance().monitorTargets;
  for (const auto& [target, items] : targets) {
    // A single event is no flip, and the test also keeps `FlipsBack` from an empty list.
    if (!target || items.size() < 2) continue;
    // The first item's reason stands for the whole list, even if later items carry others.
    const std::string& reason = items.front().reason;
    if (Tolerated(reason, items.size()) || !FlipsBack(items)) continue;
    GameRoot::AddLuaWarning("【Lua性能问题】对象来回激活, 代码质量差导致严重性能问题，马上修改！！(查看控制台日志)",
                            "Low");
    std::vector<std::string> traces;
    traces.reserve(items.size());
    for (const LogItem& item : items) traces.push_back(item.trackback);
    Log::Error(
        Format("[{0}]激活和隐藏之间来回切换，影响性能！！！代码质量差！！！马上处理 ！！！次数：{1} ，路径:{2} \n {3}",
               reason, items.size(), UtilVx::GetGameObjectFullPath(target.Get()), Strings::Join(traces, "\n")));
  }
  // Objects that were passed over are forgotten too, so their counts start again from zero.
  targets.clear();
}

void ActiveMonitor::Describe(TypeBuilder<ActiveMonitor>& type) {
  type.Unnamed()
      .Static("Record", &ActiveMonitor::Record)
      .Static("Statistics", &ActiveMonitor::Statistics)
      .Static("OnEnableObj", &ActiveMonitor::OnEnableObj)
      .Static("OnDisableObj", &ActiveMonitor::OnDisableObj);
}

}  // namespace Halcyra
