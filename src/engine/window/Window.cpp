/*
 * Turns the hidden window of the desktop `GlContext` into the game's visible one and ties it to
 * the frame. `Open` subscribes two steps: the input phase pumps SDL's events out to `Screen`,
 * `Application` and `EventReceived`, and the present phase draws the screen's picture into the
 * window and swaps. The shared state's window pointer is null until then, and `IsOpen` and the SDL
 * calls here depend on it. `PictureArea` is used for both drawing and `ToScreen`, so pointer
 * positions match what is shown.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/application/Application.h"
#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/device/Framebuffers.h"
#include "engine/graphics/device/GlState.h"
#include "engine/window/GlContext.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

struct WindowState {
  // Hides the window rather than destroying it, because it belongs to the context, which stays for
  // the whole process.
  ~WindowState() {
    if (window) SDL_HideWindow(window);
  }

  SDL_Window* window = nullptr;  ///< The context's, while it is shown.
  std::string title = WindowOptions().title;
  bool verticalSync = true;
  Event<const SDL_Event&> eventReceived;
  Subscription pump;
  Subscription present;
};

WindowState& State() { return Singleton<WindowState>::Instance(); }

/// The window's size; off screen, the picture's.
PixelRect WindowArea() {
  PixelRect area{0, 0, Screen::Width(), Screen::Height()};
  if (State().window) SDL_GetWindowSize(State().window, &area.width, &area.height);
  return area;
}

/// The largest part of the window that has the picture's proportions.
PixelRect PictureArea() {
  const PixelRect window = WindowArea();
  // The smaller ratio makes both sides fit, and the rest becomes equal margins. A 1280 x 720
  // picture in a 1600 x 1200 window has ratios 1.25 and 1.67; 1.25 gives 1600 x 900, placed at (0,
  // 150).
  const double scale = std::min(static_cast<double>(window.width) / Screen::Width(),
                                static_cast<double>(window.height) / Screen::Height());
  // At least one pixel, since a very thin window could round a side to 0 and `ToScreen` divides by
  // this width.
  const int width = std::max(Math::RoundToInt(Screen::Width() * scale), 1);
  const int height = std::max(Math::RoundToInt(Screen::Height() * scale), 1);
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

void Follow(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for size changes made by the program as well as by the user, so a call to
    // `SDL_SetWindowSize` is also reported back to `Screen`.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::ReportWindowSize(event.data1, event.data2);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::ReportFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::ReportFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::ReportPause(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return Application::ReportPause(false);
    default:
      return;
  }
}

}  // namespace

bool Window::HasDisplay() {
  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value;
  };
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void Window::Open(const WindowOptions& options) {
  if (!HasDisplay()) throw Error("There is no display to open a window on");
  // A size that is out of range throws here, before a context is made.
  Screen::SetPictureSize(options.width, options.height);
  const GlContext& context = GlContext::Require(true);
  // `Require` returns an existing context whatever was asked for, so one made earlier for
  // off-screen drawing turns up here and cannot be shown.
  if (!context.onDesktop) throw Error("A window cannot be opened after drawing off screen");
  WindowState& state = State();
  // From here on `IsOpen` is true, which `SetTitle` needs in order to pass the title on to SDL.
  state.window = context.window;
  SetTitle(options.title);
  // Applies a choice that `SetVerticalSync` may have stored before the window was open.
  SDL_GL_SetSwapInterval(state.verticalSync ? 1 : 0);
  SDL_SetWindowSize(state.window, options.width, options.height);
  SDL_SetWindowPosition(state.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(state.window);
  state.pump = Engine::Phase(FramePhase::Input).Add([] { PumpEvents(); });
  state.present = Engine::Phase(FramePhase::Present).Add([] { Present(); });
}

bool Window::IsOpen() { return Native() != nullptr; }
SDL_Window* Window::Native() { return State().window; }

void Window::RequireContext() { GlContext::Require(false); }
bool Window::HasContext() { return GlContext::Current() != nullptr; }

std::string Window::Title() { return State().title; }

void Window::SetTitle(const std::string& title) {
  State().title = title;
  if (IsOpen()) SDL_SetWindowTitle(Native(), title.c_str());
}

void Window::PumpEvents() {
  // Before SDL's events are started there is nothing to poll.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) Follow(event.window);
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_APP_LOWMEMORY) Application::LowMemory().InvokeGuarded();
    // Listeners get every event, including those handled above, and get it after `Screen` and
    // `Application` have been told.
    EventReceived().InvokeGuarded(event);
  }
}

Event<const SDL_Event&>& Window::EventReceived() { return State().eventReceived; }

Vector2 Window::ToScreen(Vector2 windowPosition) {
  const PixelRect picture = PictureArea();
  // One factor serves both axes because the picture area keeps the picture's proportions. For 1280
  // x 720 shown as 1600 x 900 at (0, 150) in a 1600 x 1200 window, the factor is 0.8 and the
  // bottom edge is at 1050, so (800, 600) becomes (640, 360), the centre. A position in the
  // margins falls outside the picture: y = 0 gives 840.
  const float scale = static_cast<float>(Screen::Width()) / static_cast<float>(picture.width);
  const auto bottom = static_cast<float>(WindowArea().height - picture.y);
  return Vector2(windowPosition.x - static_cast<float>(picture.x), bottom - windowPosition.y) * scale;
}

void Window::SetVerticalSync(bool enabled) {
  // The choice is stored even without a window, for `Open` to apply.
  const bool changed = std::exchange(State().verticalSync, enabled) != enabled;
  if (changed && IsOpen()) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Window::Present() {
  if (!IsOpen()) return;
  // Lives until the method returns, so it spans both the drawing and the swap.
  const GlCallTimer timer;
  Framebuffers::ShowInWindow(*Graphics::ScreenTexture(), PictureArea());
  SDL_GL_SwapWindow(Native());
}

}  // namespace Vell
