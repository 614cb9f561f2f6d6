#pragma once

#include <cstdint>

namespace Vell {

/// A key of the keyboard. One that types an ASCII character has the code of that character without Shift.
// clang-format off
enum class KeyCode : uint8_t {
  None = 0,
  Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ',
  Quote = '\'', Comma = ',', Minus, Period, Slash,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Semicolon = ';', Equals = '=', LeftBracket = '[', Backslash, RightBracket, BackQuote = '`',
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown, Insert, KeypadEnter,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

enum class MouseButton : uint8_t { Left, Right, Middle };

}  // namespace Vell
