/*
 * Draws a developer console over the game, either as a small button or as a window with nested
 * rows of tabs. Init fills the root tab bar and must run before the tabs can be used; Update then
 * works on the selected path, and OnGUI draws at the console's own scale. Drawing goes from the
 * root's row down through nested bars to the selected tab. The log window is already made in the
 * constructor, so the button can read its counts even while no tabs are registered. The settings
 * tab writes its scale back into the console.
 */
#include "devtools/console/DebugRuntimeGUI.h"

#include <fmt/core.h>

#include <array>
#include <limits>

#include "core/facade/PlayerPrefHelper.h"
#include "devtools/console/ConsoleRuntimeWindow.h"
#include "devtools/console/LuaConsoleGUI.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/base/Singleton.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int windowId = 100;
constexpr float toolbarHeight = 40;

struct Defaults : Singleton<Defaults> {
  Rect iconRect{0, 0, 120, 70};
  Rect windowRect{0, 0, 1334, 768};
  float windowScale = 1;
};

float ScreenWidth() { return static_cast<float>(Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Screen::Height()); }

}  // namespace

Rect& DebugRuntimeGUI::DefaultIconRect() { return Defaults::Instance().iconRect; }
Rect& DebugRuntimeGUI::DefaultWindowRect() { return Defaults::Instance().windowRect; }
float& DebugRuntimeGUI::DefaultWindowScale() { return Defaults::Instance().windowScale; }

DebugRuntimeGUI::DebugRuntimeGUI()
    : m_IconRect(DefaultIconRect()),
      m_WindowRect(DefaultWindowRect()),
      m_DragRect(0, 0, std::numeric_limits<float>::max(), 25),
      m_WindowScale(DefaultWindowScale()),
      m_DebugWindowRoot(std::make_shared<DebugWindowTabbar>()),
      m_LogWindow(std::make_shared<ConsoleRuntimeWindow>()) {
  // The initialisers above have already copied the old defaults, so this console keeps those and
  // the next one starts from the values set here. Unless other code changes them, the first
  // console's window is 1334 by 768 and the second's has the screen size read here.
  DefaultIconRect() = {0, 0, 120, 70};
  DefaultWindowRect() = {0, 0, ScreenWidth(), ScreenHeight()};
}

DebugRuntimeGUI::~DebugRuntimeGUI() = default;

void DebugRuntimeGUI::Init() {
  m_DebugWindowRoot->Init();
  m_SettingWindow = std::make_shared<SettingWindow>(*this);
  m_luaConsoleGUI = std::make_shared<LuaConsoleGUI>();
  // A button 120 by 70 on a 1280 by 720 screen gets the upper bounds 1160 and 650.
  m_MaxPosX = ScreenWidth() - DefaultIconRect().width;
  m_MaxPosY = ScreenHeight() - DefaultIconRect().height;
  m_BoundsScreen = {ScreenWidth(), ScreenHeight()};
  // With the GUI closed the root stays valid but empty, and the bounds above are still set for the
  // button.
  if (!RuntimeGUIMgr::Instance().IsGUIOpening()) return;

  RegisterWindow("日志", m_LogWindow);
  m_LogWindow->SetErrorListener([this] { SetIconPosToScreenCenter(); });
  RegisterWindow("其他/Lua控制台", m_luaConsoleGUI);
  RegisterWindow("其他/设置", m_SettingWindow);
}

void DebugRuntimeGUI::RegisterWindow(const std::string& name, std::shared_ptr<IDebugWindow> window) {
  m_DebugWindowRoot->RegisterWindow(name, window);
  // Runs after the registration, so a name that is refused with an exception leaves the window
  // uninitialised.
  window->Init();
}

void DebugRuntimeGUI::Destroy() {
  m_DebugWindowRoot->Destroy();
  m_SettingWindow = nullptr;
  m_luaConsoleGUI = nullptr;
}

void DebugRuntimeGUI::Update() { m_DebugWindowRoot->Update(); }

void DebugRuntimeGUI::OnGUI() {
  FollowScreenSize();
  const Vector2 scale = Gui::Scale();
  Gui::SetScale({m_WindowScale, m_WindowScale});
  if (m_ShowFullWindow) {
    // Kept within the screen, so that the controls at the window's right and bottom stay within reach.
    Rect shown = m_WindowRect;
    // On a 1280 wide screen a 1334 wide window at x 0 is cut to 1280 at scale 1, while at scale
    // 0.8 there is room for 1600 and it stays 1334.
    shown.width = std::min(shown.width, ScreenWidth() / m_WindowScale - shown.x);
    shown.height = std::min(shown.height, ScreenHeight() / m_WindowScale - shown.y);
    const Rect moved = GuiLayout::Window(windowId, shown, "调试窗口", [this] { DrawWindow(windowId); });
    // Only the position is taken back. Storing the cut size would leave the window small after the
    // screen grew or the scale fell.
    m_WindowRect = {moved.x, moved.y, m_WindowRect.width, m_WindowRect.height};
  } else {
    m_IconRect = GuiLayout::Window(windowId, m_IconRect, "调试窗口", [this] { DrawDebuggerWindowIcon(windowId); });
  }
  Gui::SetScale(scale);
}

void DebugRuntimeGUI::DrawWindow(int /*windowId*/) {
  // Held for the pass: a tab's button may stop the game and destroy the tabs while they draw.
  const std::shared_ptr<DebugWindowTabbar> root = m_DebugWindowRoot;
  DrawWindowHandle(*root);
}

void DebugRuntimeGUI::DrawWindowHandle(DebugWindowTabbar& tabbar) {
  // A copy, because "关闭" is added for the root and must not become one of the bar's own names.
  std::vector<std::string> labels = tabbar.GetDebuggerWindowNames();
  const bool isRoot = &tabbar == m_DebugWindowRoot.get();
  if (isRoot) labels.emplace_back("关闭");
  const auto names = std::ssize(tabbar.GetDebuggerWindowNames());
  // A bar without tabs (between a stop and the next start) selects nothing, so that "关闭" closes only when chosen.
  const int selectedNow = tabbar.SelectIndex() < names ? tabbar.SelectIndex() : -1;
  const int chosen =
      GuiLayout::Toolbar(selectedNow, labels, {.height = toolbarHeight, .maxWidth = ScreenWidth() / m_WindowScale});
  // With "日志" at 0 and "其他" at 1 the root's extra label is 2, equal to names, and closes the
  // window. A nested bar has no such label.
  if (chosen >= names) {
    m_ShowFullWindow = false;
    return;
  }
  std::shared_ptr<IDebugWindow> selected = tabbar.SelectWindow();
  if (!selected) return;
  if (chosen != tabbar.SelectIndex()) {
    selected->OnLeave();
    tabbar.SetSelectIndex(chosen);
    selected = tabbar.SelectWindow();
    selected->OnEnter();
  }
  // A nested bar draws its row and its tab through this call; its own OnDraw below is the empty
  // one of the base class.
  if (auto* nested = dynamic_cast<DebugWindowTabbar*>(selected.get())) DrawWindowHandle(*nested);
  selected->OnDraw();
}

void DebugRuntimeGUI::DrawDebuggerWindowIcon(int /*windowId*/) {
  Gui::DragWindow(m_DragRect);
  FixDragIconPos();
  GuiLayout::Space(5);
  ConsoleRuntimeWindow& log = *m_LogWindow;
  log.RefreshCount();
  const bool hasError = log.ErrorCount() > 0;
  const Color32 color = log.GetLogStringColor(hasError                 ? LogKind::Error
                                              : log.WarningCount() > 0 ? LogKind::Warning
                                                                       : LogKind::Info);
  // Each channel takes two hex digits with a leading zero: 255, 235, 4, 255 becomes ffeb04ff,
  // where an unpadded 4 would leave only seven digits.
  const std::string label =
      fmt::format("<size=18><color=#{:02x}{:02x}{:02x}{:02x}><b><size=18>{}</size></b></color></size>", color.r,
                  color.g, color.b, color.a, hasError ? ErrorTips : LogTips);
  if (GuiLayout::Button(label, {.width = 120, .height = 40})) m_ShowFullWindow = true;
}

void DebugRuntimeGUI::FixDragIconPos() {
  if (m_IconRect.x < m_MinPosX) {
    m_IconRect.x = m_MinPosX;
  } else if (m_IconRect.x > m_MaxPosX) {
    m_IconRect.x = m_MaxPosX;
  }
  if (m_IconRect.y < m_MinPosY) {
    m_IconRect.y = m_MinPosY;
  } else if (m_IconRect.y > m_MaxPosY) {
    m_IconRect.y = m_MaxPosY;
  }
}

void DebugRuntimeGUI::FollowScreenSize() {
  const Vector2 screen{ScreenWidth(), ScreenHeight()};
  if (screen == m_BoundsScreen) return;
  // The share of the room that the button, at its own size, can move in; before the first start there is none.
  const auto follow = [](float& at, float size, float before, float after) {
    // A button 120 wide at 580, the centre of a 1280 wide screen, moves to 580 * 1800 / 1160 = 900
    // on a 1920 wide one, the centre again. The test keeps the divisor above zero.
    if (before - size > 0 && after - size > 0) at = at * (after - size) / (before - size);
  };
  if (m_BoundsScreen.x > 0 && m_BoundsScreen.y > 0) {
    follow(m_IconRect.x, m_IconRect.width, m_BoundsScreen.x, screen.x);
    follow(m_IconRect.y, m_IconRect.height, m_BoundsScreen.y, screen.y);
  }
  m_MaxPosX = screen.x - DefaultIconRect().width;
  m_MaxPosY = screen.y - DefaultIconRect().height;
  m_BoundsScreen = screen;
  FixDragIconPos();
}

void DebugRuntimeGUI::SetIconPosToScreenCenter() {
  m_IconRect.x = (ScreenWidth() - m_IconRect.width) / 2;
  m_IconRect.y = (ScreenHeight() - m_IconRect.height) / 2;
}

void DebugRuntimeGUI::SettingWindow::Init() {
  m_LastWindowScale = PlayerPrefHelper::GetFloat(scaleKey, 1);
  if (m_DebugGui) m_DebugGui->SetWindowScale(m_LastWindowScale);
}

void DebugRuntimeGUI::SettingWindow::OnDraw() {
  if (!m_DebugGui) return;
  GuiLayout::Space(10);
  GuiLayout::Horizontal([&] {
    static constexpr std::array presets = {std::pair{"Scale X 1", 1.0F}, std::pair{"Scale X 0.9", 0.9F},
                                           std::pair{"Scale X 0.8", 0.8F}, std::pair{"Scale X 0.7", 0.7F}};
    for (const auto& [label, value] : presets) {
      if (GuiLayout::Button(label, {.width = 100, .height = 40})) m_DebugGui->SetWindowScale(value);
    }
    GuiLayout::FlexibleSpace();
  });
  m_DebugGui->SetWindowScale(
      GuiLayout::Slider(m_DebugGui->WindowScale(), 0.7F, 1, {.maxWidth = 500, .maxHeight = 100}));
}

void DebugRuntimeGUI::SettingWindow::Update() {
  // Compared with the last known scale each time, so the preference is written once per change and
  // not once per frame.
  if (!m_DebugGui || m_DebugGui->WindowScale() == m_LastWindowScale) return;
  PlayerPrefHelper::SetFloat(scaleKey, m_DebugGui->WindowScale());
  m_LastWindowScale = m_DebugGui->WindowScale();
}

void DebugRuntimeGUI::Describe(TypeBuilder<DebugRuntimeGUI>& type) {
  type.Method("Init", &DebugRuntimeGUI::Init)
      .Method("Destroy", &DebugRuntimeGUI::Destroy)
      .Method("Update", &DebugRuntimeGUI::Update)
      .Method("FixDragIconPos", &DebugRuntimeGUI::FixDragIconPos)
      .Method("SetIconPosToScreenCenter", &DebugRuntimeGUI::SetIconPosToScreenCenter)
      .Property("WindowScale", &DebugRuntimeGUI::WindowScale, &DebugRuntimeGUI::SetWindowScale);
}

}  // namespace Halcyra
