#pragma once

struct SDL_Window;

namespace Vell {

/// The one OpenGL ES 3 context of the process, with the window, seen or unseen, that it belongs to. It is never closed:
/// the system takes it back at exit, and unloading a driver leaves memory behind that the leak checker would report.
struct GlContext {
  /// The context, or null before it is made.
  static const GlContext* Current();

  /// Makes the context unless there is one: with a hidden desktop window, or else off screen.
  /// Throws an error that says what to install.
  static const GlContext& Require(bool onDesktop);

  SDL_Window* window = nullptr;
  bool onDesktop = false;
};

}  // namespace Vell
