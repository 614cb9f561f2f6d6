#pragma once

struct SDL_Window;

namespace Vell {

/// The one OpenGL ES 3 context of the process, with the window, seen or unseen, that it belongs to.
class GlContext {
 public:
  /// The context, or null before it is made and once the process is ending.
  static GlContext* Current() { return current; }

  /// Makes the context, with a hidden desktop window or else off screen. Throws an error that says what to install.
  static void Make(bool onDesktop);

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* NativeWindow() const { return window; }
  bool IsOnDesktop() const { return onDesktop; }

 private:
  explicit GlContext(bool onDesktop);
  void Close();

  static inline GlContext* current = nullptr;

  bool onDesktop;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace Vell
