#pragma once

#include "engine/base/Event.h"
#include "platform/host/WindowSystem.h"

namespace Halcyra {

/// The desktop's window system: the one window of the engine, shown or off screen, and nothing of other programs.
/// Its title, visibility and stacking are kept off screen too, so a headless run behaves as a windowed one.
class DesktopWindowSystem final : public WindowSystem {
 public:
  /// The handle of the game's own window.
  static constexpr WindowHandle GameWindow = 1;
  /// The class name the game's window reports.
  static constexpr const char* GameWindowClass = "VellPlayerWindow";

  std::vector<WindowHandle> TopLevelWindows() const override;
  std::optional<WindowFacts> Facts(WindowHandle window) const override;
  bool SetTitle(WindowHandle window, const std::string& title) override;
  bool Show(WindowHandle window, int32_t command) override;
  WindowHandle Foreground() const override;
  bool SetForeground(WindowHandle window) override;
  WindowHandle SetFocus(WindowHandle window) override;
  bool SetTopmost(WindowHandle window, bool topmost) override;
  bool Enable(WindowHandle window, bool enabled) override;
  WindowHandle SetParent(WindowHandle child, WindowHandle parent) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  intptr_t SendCopyData(WindowHandle target, WindowHandle sender, const CopyData& payload) override;

  /// Copy-data messages sent to the game's own window, with their sender; `SendCopyData` then answers 1.
  Vell::Event<WindowHandle, const CopyData&>& CopyDataReceived() { return copyDataReceived; }

 private:
  bool visible = true;
  bool enabled = true;
  bool topmost = false;
  Vell::Event<WindowHandle, const CopyData&> copyDataReceived;
};

}  // namespace Halcyra
