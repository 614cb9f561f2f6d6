/*
 * Registers the input enums and classes with the engine's reflection, giving each enum value the
 * name it is known by. `RegisterInput` is the entry point; it registers the enums first and then
 * the types whose members use them.
 */
#include "engine/Register.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

// The table is kept in step with `KeyCode` by hand, and the compiler does not notice a missing
// line, so a key added to the enum needs its entry here. `using enum` lets the short names such as
// `A` or `End` stand alone, and only inside this function.
void RegisterKeyCodes() {
  using enum KeyCode;
  // clang-format off
  RegisterEnum<KeyCode>({
      {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Escape", Escape},
      {"Space", Space}, {"Quote", Quote}, {"Comma", Comma}, {"Minus", Minus}, {"Period", Period}, {"Slash", Slash},
      {"Digit0", Digit0}, {"Digit1", Digit1}, {"Digit2", Digit2}, {"Digit3", Digit3}, {"Digit4", Digit4},
      {"Digit5", Digit5}, {"Digit6", Digit6}, {"Digit7", Digit7}, {"Digit8", Digit8}, {"Digit9", Digit9},
      {"Semicolon", Semicolon}, {"Equals", Equals}, {"LeftBracket", LeftBracket}, {"Backslash", Backslash},
      {"RightBracket", RightBracket}, {"BackQuote", BackQuote}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E},
      {"F", F}, {"G", G}, {"H", H}, {"I", I}, {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P},
      {"Q", Q}, {"R", R}, {"S", S}, {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z},
      {"Delete", Delete}, {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5}, {"F6", F6}, {"F7", F7},
      {"F8", F8}, {"F9", F9}, {"F10", F10}, {"F11", F11}, {"F12", F12}, {"LeftArrow", LeftArrow},
      {"RightArrow", RightArrow}, {"UpArrow", UpArrow}, {"DownArrow", DownArrow}, {"Home", Home}, {"End", End},
      {"PageUp", PageUp}, {"PageDown", PageDown}, {"Insert", Insert}, {"KeypadEnter", KeypadEnter},
      {"LeftShift", LeftShift}, {"RightShift", RightShift}, {"LeftControl", LeftControl},
      {"RightControl", RightControl}, {"LeftAlt", LeftAlt}, {"RightAlt", RightAlt},
  });
  // clang-format on
}

}  // namespace

void RegisterInput() {
  RegisterKeyCodes();
  // `Input` and `SimulatedInput` both use `MouseButton::Left` as a default argument in their
  // descriptions.
  RegisterEnum<MouseButton>(
      {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}});
  // `Touch` exposes its `Phase` as this enum, so a phase added there needs a name here.
  RegisterEnum<TouchPhase>({{"Began", TouchPhase::Began},
                            {"Moved", TouchPhase::Moved},
                            {"Stationary", TouchPhase::Stationary},
                            {"Ended", TouchPhase::Ended},
                            {"Cancelled", TouchPhase::Cancelled}});
  // `Touch` goes before `Input`, whose `GetTouch` returns one, and likewise `Gesture` before
  // `Gestures`, whose events pass one.
  RegisterType<Touch>();
  RegisterType<Input>();
  RegisterType<SimulatedInput>();
  RegisterType<Clipboard>();
  RegisterType<Gesture>();
  RegisterType<Gestures>();
}

}  // namespace Vell
