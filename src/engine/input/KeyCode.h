#pragma once

#include <cstdint>

namespace Vell {

/// A key of the keyboard. One that types an ASCII character has the code of that character without Shift.
// clang-format off
enum class KeyCode : uint8_t {
  /// No key: what a binding that has none gives.
  None = 0,
  /// The editing and white-space keys, with their ASCII codes.
  Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ',
  /// Punctuation of the main block, as typed without Shift.
  Quote = '\'', Comma = ',', Minus, Period, Slash,
  /// The digits of the top row, not of the keypad.
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  /// More punctuation of the main block, as typed without Shift.
  Semicolon = ';', Equals = '=', LeftBracket = '[', Backslash, RightBracket, BackQuote = '`',
  /// The letter keys, whatever the layout prints on them, by their lower-case codes.
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  /// The key that deletes forwards.
  Delete = 127,
  /// The function keys of the top row.
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  /// The navigation block, and the keypad's Enter.
  LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown, Insert, KeypadEnter,
  /// The modifiers, each side its own key.
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

/// A button of the mouse, by the number that the input functions take.
enum class MouseButton : uint8_t {
  Left,    ///< The primary button.
  Right,   ///< The secondary button, which opens menus.
  Middle,  ///< The wheel's button.
};

}  // namespace Vell
