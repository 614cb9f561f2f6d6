#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/input/KeyCode.h"

namespace Vell {

/// One thing that the player did.
struct InputEvent {
  enum class Kind {
    KeyDown,  ///< Comes again while the key is held.
    KeyUp,
    Text,         ///< Characters were typed.
    Composition,  ///< The input method's unfinished text changed.
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    FocusLost,  ///< Lets go of everything that is held.
    EndOfFrame  ///< What follows waits for the next frame.
  };

  Kind kind = Kind::EndOfFrame;
  KeyCode key = KeyCode::None;
  MouseButton button = MouseButton::Left;
  int finger = 0;
  Vector2 position;  ///< Screen pixels from the bottom left; for the wheel, notches to the right and up.
  std::string text;

  // The modifier keys held at that moment. `Input` fills them in.
  bool shift = false;
  bool control = false;
};

}  // namespace Vell
