/*
 * Answers window calls for one handle, `GameWindow`, and turns down any other with an empty
 * result, false or 0. Visibility, the enabled state and stacking are kept in members, and
 * visibility and stacking are then passed on to the SDL window when there is one, so queries need
 * no native window. Focus is not kept but asked of the application at each call.
 */
#include "platform/host/DesktopWindowSystem.h"

#include <SDL.h>

#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/window/Window.h"

namespace Halcyra {

using namespace Vell;

std::vector<WindowHandle> DesktopWindowSystem::TopLevelWindows() const { return {GameWindow}; }

std::optional<WindowFacts> DesktopWindowSystem::Facts(WindowHandle window) const {
  if (window != GameWindow) return std::nullopt;
  return WindowFacts{.parent = 0,
                     .processId = CurrentProcessId(),
                     .threadId = CurrentThreadId(),
                     .visible = visible,
                     .enabled = enabled,
                     .topmost = topmost,
                     .className = GameWindowClass,
                     .title = Window::Title()};
}

bool DesktopWindowSystem::SetTitle(WindowHandle window, const std::string& title) {
  if (window != GameWindow) return false;
  Window::SetTitle(title);
  return true;
}

bool DesktopWindowSystem::Show(WindowHandle window, int32_t command) {
  if (window != GameWindow) return false;
  // The earlier state is taken before it is overwritten, because the answer is whether the window
  // was visible, not whether the call worked. Each command but `Hide` shows the window: showing a
  // hidden one answers false and leaves `visible` true.
  const bool was = std::exchange(visible, command != Hide);
  if (SDL_Window* native = Window::Native()) visible ? SDL_ShowWindow(native) : SDL_HideWindow(native);
  return was;
}

// A hidden window is not the foreground one, even while the application reports focus.
WindowHandle DesktopWindowSystem::Foreground() const { return visible && Application::HasFocus() ? GameWindow : 0; }

bool DesktopWindowSystem::SetForeground(WindowHandle window) {
  if (window != GameWindow) return false;
  if (SDL_Window* native = Window::Native()) SDL_RaiseWindow(native);
  return true;
}

WindowHandle DesktopWindowSystem::SetFocus(WindowHandle window) {
  if (window != GameWindow) return 0;
  // Read before focus is requested, since the answer is the window that had it until now. A 0 can
  // therefore also come from a call that succeeded.
  const WindowHandle had = Application::HasFocus() ? GameWindow : 0;
  if (SDL_Window* native = Window::Native()) SDL_SetWindowInputFocus(native);
  return had;
}

bool DesktopWindowSystem::SetTopmost(WindowHandle window, bool value) {
  if (window != GameWindow) return false;
  topmost = value;
  if (SDL_Window* native = Window::Native()) SDL_SetWindowAlwaysOnTop(native, value ? SDL_TRUE : SDL_FALSE);
  return true;
}

bool DesktopWindowSystem::Enable(WindowHandle window, bool value) {
  if (window != GameWindow) return false;
  // Answers whether the window was disabled before the call. Disabling an enabled window gives
  // false, and enabling it again gives true.
  return !std::exchange(enabled, value);
}

WindowHandle DesktopWindowSystem::SetParent(WindowHandle /*child*/, WindowHandle /*parent*/) {
  // The engine's window is always top-level; no other program's window can adopt it here.
  return 0;
}

void DesktopWindowSystem::MessageBox(const std::string& text, const std::string& title) {
  SDL_Window* native = Window::Native();
  // Without a screen nobody could answer the box, so its text goes to the log and the caller goes
  // on at once.
  if (!native || Application::Info().headless) return Log::Warning("Message box: {}", text);
  // With no owner, as the lobbies ask; it holds the main thread until the user answers.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

intptr_t DesktopWindowSystem::SendCopyData(WindowHandle target, WindowHandle sender, const CopyData& payload) {
  if (target != GameWindow) return 0;
  copyDataReceived.Invoke(sender, payload);
  return 1;
}

}  // namespace Halcyra
