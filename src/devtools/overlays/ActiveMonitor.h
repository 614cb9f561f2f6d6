#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Records the objects that code switches on and off, and reports those that flip back and forth: a sign of UI code
/// that costs frames for nothing. Nothing in the client records by itself; a tool calls `Record`, then `Statistics`.
class ActiveMonitor {
 public:
  struct LogItem {
    bool isEnable = false;
    std::string reason;
    std::string trackback;  ///< "Enable" or "Disable", the run time and the scripts' stack.
  };

  static void Describe(Vell::TypeBuilder<ActiveMonitor>& type);

  /// Appends to the object's list; nothing without the object or the game's root.
  static void Record(const Vell::Ref<Vell::GameObject>& target, bool isEnable, const std::string& reason);
  /// Reports every living object whose switching does not come back to where it started, then forgets all.
  static void Statistics();
  /// Hooks for a tool to fill; they do nothing.
  static void OnEnableObj(const Vell::Ref<Vell::GameObject>& /*target*/, const std::string& /*reason*/) {}
  /// Called as a watched object is switched off; it does nothing either.
  static void OnDisableObj(const Vell::Ref<Vell::GameObject>& /*target*/, const std::string& /*reason*/) {}

  static const Vell::OrderedMap<Vell::Ref<Vell::GameObject>, std::vector<LogItem>>& MonitorTargets();
};

}  // namespace Halcyra
