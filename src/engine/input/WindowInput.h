#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Vell {

/// Posts the window system's events to `Input`.
class WindowInput {
 public:
  WindowInput();

  void BeginTextInput(Vector2 caretPosition);
  void EndTextInput();

 private:
  void Translate(const SDL_Event& event);
  void TranslateFinger(const SDL_TouchFingerEvent& event);

  std::vector<std::optional<int64_t>> fingers;  ///< The system's id of each of our finger numbers that is in use.
  Subscription events;
};

}  // namespace Vell
