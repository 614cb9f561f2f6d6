/*
 * Keeps the picture's size and the full-screen choice in one shared state, so that they can be
 * read and set without a window. SDL is asked or told something only while `Window` is open. Sizes
 * reported by the window and sizes set by the game both pass through `SetPictureSize`, which
 * checks them.
 */
#include "engine/window/Screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Singleton.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

struct ScreenState {
  int width = WindowOptions().width;
  int height = WindowOptions().height;
  bool fullScreen = false;
  bool keepsResolution = false;  ///< The picture is scaled to a full screen instead of following its size.
};

ScreenState& State() { return Singleton<ScreenState>::Instance(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetPictureSize(int width, int height) {
  // The smaller side catches zero and negative sizes, the larger one sizes beyond a texture's
  // limit. The check comes before either field is written, so a refused size leaves the old one
  // whole.
  if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSize) {
    throw Error("The screen cannot be {} x {}", width, height);
  }
  State().width = width;
  State().height = height;
}

void Screen::ReportWindowSize(int width, int height) {
  // An empty size is passed over here, since `SetPictureSize` would throw on it.
  if (!State().keepsResolution && width > 0 && height > 0) SetPictureSize(width, height);
}

// The size goes first because it may throw, before the mode has changed. `keepsResolution` goes
// after `SetFullScreen`, which clears it when the mode changes. With (1920, 1080, true) from a
// window, the flag ends true, and a later report of a 2560 x 1440 window leaves the picture at
// 1920 x 1080.
void Screen::SetResolution(int width, int height, bool fullScreen) {
  SetPictureSize(width, height);
  SetFullScreen(fullScreen);
  State().keepsResolution = fullScreen;
  if (Window::IsOpen() && !fullScreen) SDL_SetWindowSize(Window::Native(), width, height);
}

void Screen::SetFullScreen(bool fullScreen) {
  // Setting the mode that already holds does nothing, so a resolution set for the full screen
  // survives it.
  if (std::exchange(State().fullScreen, fullScreen) == fullScreen) return;
  State().keepsResolution = false;
  if (Window::IsOpen()) SDL_SetWindowFullscreen(Window::Native(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Resolution Screen::CurrentResolution() {
  SDL_DisplayMode mode{};
  // When SDL cannot name the mode, the picture's size stands in, with the default rate of 60.
  if (!Window::IsOpen() || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Window::Native()), &mode) != 0) {
    return {Width(), Height()};
  }
  // SDL gives a rate of 0 when it does not know it; the default of 60 replaces that.
  return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : Resolution().refreshRate};
}

float Screen::Dpi() {
  float dpi = 0;
  // Without a window, or when SDL fails, the value stays 0 and the fallback below applies.
  if (Window::IsOpen()) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Window::Native()), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : 96;
}

void Resolution::Describe(TypeBuilder<Resolution>& type) {
  type.ReadOnly("Width", &Resolution::width)
      .ReadOnly("Height", &Resolution::height)
      .ReadOnly("RefreshRate", &Resolution::refreshRate);
}

void Screen::Describe(TypeBuilder<Screen>& type) {
  type.StaticProperty("Width", &Width)
      .StaticProperty("Height", &Height)
      .StaticProperty("FullScreen", &FullScreen, &SetFullScreen)
      .StaticProperty("CurrentResolution", &CurrentResolution)
      .StaticProperty("Dpi", &Dpi)
      .Static("SetResolution", &SetResolution, false);
}

}  // namespace Vell
