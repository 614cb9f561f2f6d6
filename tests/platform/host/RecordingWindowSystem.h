#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/WindowSystem.h"

namespace Testing {

/// A window system that keeps windows in memory and records every call that changes one, for the PC lobbies' tests.
/// It starts with the game's window (`Game`, of this process) behind another program's (`Other`). Message boxes,
/// copy-data messages and started processes are recorded only; libraries load from the program's folder.
class RecordingWindowSystem final : public Halcyra::WindowSystem {
 public:
  static constexpr Halcyra::WindowHandle Game = 100;
  static constexpr Halcyra::WindowHandle Other = 200;

  struct MessageBoxCall {
    std::string text;
    std::string title;
  };
  struct CopyDataCall {
    Halcyra::WindowHandle target;
    Halcyra::WindowHandle sender;
    Halcyra::CopyData payload;
  };
  struct ProcessCall {
    std::string path;
    std::vector<std::string> arguments;
  };

  RecordingWindowSystem();

  /// Installs a fresh one as the current window system and returns it; it ends with the engine.
  static RecordingWindowSystem& Install();

  std::vector<Halcyra::WindowHandle> TopLevelWindows() const override { return order; }
  std::optional<Halcyra::WindowFacts> Facts(Halcyra::WindowHandle window) const override;
  bool SetTitle(Halcyra::WindowHandle window, const std::string& title) override;
  bool Show(Halcyra::WindowHandle window, int32_t command) override;
  Halcyra::WindowHandle Foreground() const override { return foreground; }
  bool SetForeground(Halcyra::WindowHandle window) override;
  Halcyra::WindowHandle SetFocus(Halcyra::WindowHandle window) override;
  bool SetTopmost(Halcyra::WindowHandle window, bool topmost) override;
  bool Enable(Halcyra::WindowHandle window, bool enabled) override;
  Halcyra::WindowHandle SetParent(Halcyra::WindowHandle child, Halcyra::WindowHandle parent) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  intptr_t SendCopyData(Halcyra::WindowHandle target, Halcyra::WindowHandle sender,
                        const Halcyra::CopyData& payload) override;
  bool StartProcess(const std::string& path, const std::vector<std::string>& arguments) override;
  /// The desktop's, except for the names in `missingLibraries`.
  void* LoadLibrary(const std::string& fileName) override;

  std::map<Halcyra::WindowHandle, Halcyra::WindowFacts> windows;
  std::vector<Halcyra::WindowHandle> order;  ///< Front to back.
  Halcyra::WindowHandle foreground = Other;
  Halcyra::WindowHandle focus = Other;
  std::vector<std::string> calls;  ///< "Show 100 0", "SetTopmost 100 1", … in order.
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<CopyDataCall> copyData;
  std::vector<ProcessCall> processes;
  std::set<std::string> missingLibraries;  ///< Library names that fail to load, as the lobbies ask for them.
};

}  // namespace Testing
