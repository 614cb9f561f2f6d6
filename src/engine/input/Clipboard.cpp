/*
 * Reads and writes the system's clipboard through SDL while a window is open, and a string of the
 * process otherwise. Each call checks this anew, and nothing is copied between the two.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

struct OwnClipboard : Singleton<OwnClipboard> {
  std::string text;
};

}  // namespace

std::string Clipboard::Text() {
  if (!Window::IsOpen()) return OwnClipboard::Instance().text;
  // SDL's string must be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  if (Window::IsOpen()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    OwnClipboard::Instance().text = text;
  }
}

void Clipboard::Describe(TypeBuilder<Clipboard>& type) { type.StaticProperty("Text", &Text, &SetText); }

}  // namespace Vell
