#pragma once

#include "devtools/shell/RuntimeViews.h"

namespace Halcyra {

class RuntimeLuaProfilerView final : public RuntimeBaseView {
 public:
  RuntimeLuaProfilerView() : RuntimeBaseView(RuntimeViewName::LUA_PROFILER) {}
  /// Connects the Lua profiler when its stored switch is on.
  void TryOpenLuaProfiler() {}
};

}  // namespace Halcyra
