#pragma once

#include <memory>
#include <string>

#include "devtools/console/DebugWindowTabbar.h"
#include "devtools/console/IDebugWindow.h"
#include "engine/base/Rect.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

class ConsoleRuntimeWindow;
class LuaConsoleGUI;

/// The floating debug console of the developer GUI: a small draggable button, white "查看日志" or, once the log holds
/// an error, red "有报错！", that opens a full window of tabs: "日志" (the log), and under "其他" the Lua console and
/// the settings. The log tab lives as long as the console, so its entries outlast each stop of the game.
class DebugRuntimeGUI {
 public:
  /// The console's scale presets and slider, kept in the stored preferences.
  class SettingWindow final : public IDebugWindow {
   public:
    explicit SettingWindow(DebugRuntimeGUI& console) : m_DebugGui(&console) {}

    /// Takes the stored scale.
    void Init() override;
    void Destroy() override { m_DebugGui = nullptr; }
    void OnDraw() override;
    /// Stores the scale when it has changed.
    void Update() override;

   private:
    DebugRuntimeGUI* m_DebugGui;
    float m_LastWindowScale = 1;
  };

  static void Describe(Vell::TypeBuilder<DebugRuntimeGUI>& type);

  /// The key under which the console's scale is stored.
  static constexpr const char* scaleKey = "debug_runtime_gui_window_scale";

  DebugRuntimeGUI();
  ~DebugRuntimeGUI();
  DebugRuntimeGUI(const DebugRuntimeGUI&) = delete;
  DebugRuntimeGUI& operator=(const DebugRuntimeGUI&) = delete;

  /// A fresh tab bar with the three tabs, registered only while the developer GUI is open.
  void Init();
  /// Registers a tab under a slash-separated path, then initialises it. Throws for an empty or taken name.
  void RegisterWindow(const std::string& name, std::shared_ptr<IDebugWindow> window);
  /// Destroys the tabs; the log tab copies its error log when errors came.
  void Destroy();
  /// The selected tabs' work of a frame.
  void Update();
  /// Draws the button, or the full window, at the console's scale.
  void OnGUI();
  void DrawWindow(int windowId);
  /// One row of tabs, and the selected tab beneath it; the root's row ends in "关闭".
  void DrawWindowHandle(DebugWindowTabbar& tabbar);
  void DrawDebuggerWindowIcon(int windowId);
  /// Keeps the button on the screen.
  void FixDragIconPos();
  /// Moves the button to the middle of the screen, as it does by itself when an error is logged.
  void SetIconPosToScreenCenter();
  /// After the screen changed size, puts the button at the same share of the room it can move in, so that a centred
  /// button stays centred and one at an edge stays there, and bounds it by the new screen.
  void FollowScreenSize();

  /// Scale of the console's button and window, 1 at full size; the settings tab offers 0.7 to 1 and stores the choice
  /// between runs.
  float WindowScale() const { return m_WindowScale; }
  void SetWindowScale(float value) { m_WindowScale = value; }
  bool ShowFullWindow() const { return m_ShowFullWindow; }
  const Vell::Rect& IconRect() const { return m_IconRect; }
  /// Where the button lies, in screen pixels.
  Vell::Rect IconScreenRect() const {
    return {m_IconRect.Position() * m_WindowScale, m_IconRect.Size() * m_WindowScale};
  }
  /// Where the button ends, in screen pixels from the top, when it is at its starting place in the top left corner;
  /// what else lies in that corner goes below.
  float StartingIconBottom() const { return (DefaultIconRect().y + m_IconRect.height) * m_WindowScale; }
  const Vell::Rect& WindowRect() const { return m_WindowRect; }
  DebugWindowTabbar& Root() { return *m_DebugWindowRoot; }
  ConsoleRuntimeWindow& LogWindow() { return *m_LogWindow; }

  // Shared by every console of the process.
  static Vell::Rect& DefaultIconRect();
  static Vell::Rect& DefaultWindowRect();
  static float& DefaultWindowScale();

 private:
  Vell::Rect m_IconRect;
  Vell::Rect m_WindowRect;
  Vell::Rect m_DragRect;
  float m_WindowScale;
  bool m_ShowFullWindow = false;
  float m_MinPosX = 0;
  float m_MinPosY = 0;
  float m_MaxPosX = 0;
  float m_MaxPosY = 0;
  /// The screen's size when the bounds above were worked out.
  Vell::Vector2 m_BoundsScreen;
  std::string LogTips = "查看日志";
  std::string ErrorTips = "有报错！";
  std::shared_ptr<DebugWindowTabbar> m_DebugWindowRoot;
  std::shared_ptr<ConsoleRuntimeWindow> m_LogWindow;
  std::shared_ptr<SettingWindow> m_SettingWindow;
  std::shared_ptr<LuaConsoleGUI> m_luaConsoleGUI;
};

}  // namespace Halcyra
