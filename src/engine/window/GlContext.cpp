/*
 * Makes the process's one OpenGL ES 3 context on demand and keeps it in a single static record.
 * `Require` does the work on its first successful call; later calls get the same record back,
 * whichever kind of context they ask for. `Current` reads a null window as "not made yet".
 */
#include "engine/window/GlContext.h"

#include <SDL.h>

#include "engine/base/Error.h"

namespace Vell {
namespace {

GlContext current;

}  // namespace

const GlContext* GlContext::Current() { return current.window ? &current : nullptr; }

// The record is filled in only after everything has succeeded, so a call that threw leaves it
// empty and the next call starts over.
const GlContext& GlContext::Require(bool onDesktop) {
  if (current.window) return current;
  SDL_Window* window = nullptr;
  if (!onDesktop) {
    // SDL reads this hint while it starts its video system, so it must be set before
    // `SDL_InitSubSystem`.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing pumps events off screen, so an interrupt must end the process the usual way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // SDL applies these attributes when it creates the window and the context; set any later, they
    // would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only ever receives the finished picture.
    window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 16, 16,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  }
  if (!window || !SDL_GL_CreateContext(window)) {
    // Copied before the shutdown below, because SDL's message lives in a buffer that later SDL
    // calls may overwrite.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(
        "OpenGL ES 3 is not available ({}). Install a graphics driver; on Debian, the packages libegl1, libgles2 and "
        "libgl1-mesa-dri.",
        reason);
  }
  current = {window, onDesktop};
  return current;
}

}  // namespace Vell
