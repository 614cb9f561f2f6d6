#pragma once

namespace Halcyra {

/// The editor's quick restart: hands the scripts' "ExecuteQuickRestart" the module names of the Lua files edited since
/// the last look, each followed by "|".
class DeveloperQuickRestart {
 public:
  static void Restart();
};

}  // namespace Halcyra
