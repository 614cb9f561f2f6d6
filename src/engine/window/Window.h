#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

union SDL_Event;
struct SDL_Window;

namespace Vell {

/// How the game is shown.
struct WindowOptions {
  std::string title = "Halcyra";
  int width = 1280;
  int height = 720;
};

/// The desktop window and its OpenGL ES 3 context. Until `Open` is called the game draws off screen, on a context that
/// is made when something first draws and then serves the rest of the process.
class Window {
 public:
  /// Whether there is a display to open a window on.
  static bool HasDisplay();

  /// Shows a resizable window. Call it before anything draws. Throws an error that says what is missing.
  static void Open(const WindowOptions& options);
  static bool IsOpen();

  /// Makes sure of an OpenGL context. Throws an error that says what to install when there is none to be had.
  static void RequireContext();
  static bool HasContext();

  static std::string Title();
  static void SetTitle(const std::string& title);

  /// Takes the pending events: follows resizing, focus and closing, and hands each event to `EventReceived`.
  static void PumpEvents();

  /// Raised for every event of the window system, at the start of a frame.
  static Event<const SDL_Event&>& EventReceived();

  /// Turns a position in an event (from the window's top left) into screen pixels (from the bottom left).
  static Vector2 ToScreen(Vector2 windowPosition);

  /// Whether showing a frame waits for the display's refresh.
  static void SetVerticalSync(bool enabled);

  /// Shows the screen's picture. An open window does this, and pumps its events, in every frame.
  static void Present();

  /// The window itself, or null off screen.
  static SDL_Window* Native();
};

}  // namespace Vell
