/*
 * Translates SDL's window events into the engine's input events and switches the system's typing
 * on and off. Each event that the window receives goes to `Translate`, which converts keys,
 * positions and finger ids and posts the result, partly by way of `SimulatedInput`. The one state
 * kept between events is the list of finger slots, which turns SDL's ids into small numbers.
 */
#include "engine/input/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace Vell {
namespace {

using Kind = InputEvent::Kind;

// Gives `None` for a key that has no code here, and the caller then posts nothing.
KeyCode ToKeyCode(SDL_Keycode key) {
  constexpr std::pair<SDL_Keycode, KeyCode> named[] = {
      {SDLK_LEFT, KeyCode::LeftArrow},       {SDLK_RIGHT, KeyCode::RightArrow},   {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},       {SDLK_HOME, KeyCode::Home},          {SDLK_END, KeyCode::End},
      {SDLK_PAGEUP, KeyCode::PageUp},        {SDLK_PAGEDOWN, KeyCode::PageDown},  {SDLK_INSERT, KeyCode::Insert},
      {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_LSHIFT, KeyCode::LeftShift},   {SDLK_RSHIFT, KeyCode::RightShift},
      {SDLK_LCTRL, KeyCode::LeftControl},    {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
      {SDLK_RALT, KeyCode::RightAlt},        {SDLK_AC_BACK, KeyCode::Escape}};
  // Up to 127 both sides use ASCII codes, so the value carries over as it is.
  if (key >= 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
  // The function keys run on without gaps on both sides: F5 is four past F1 in each.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
  const auto* found = std::ranges::find(named, key, &std::pair<SDL_Keycode, KeyCode>::first);
  return found == std::end(named) ? KeyCode::None : found->second;
}

Vector2 ToScreen(int x, int y) { return Window::ToScreen({static_cast<float>(x), static_cast<float>(y)}); }

// The size in SDL's window units, which can differ from the screen's pixels on a high-density
// display. Without a window the screen's size stands in.
Vector2 WindowSize() {
  int width = Screen::Width();
  int height = Screen::Height();
  if (Window::IsOpen()) SDL_GetWindowSize(Window::Native(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
  // SDL also makes mouse events out of touches; those are dropped so that fingers do not move the
  // mouse. Buttons past the right one have no `MouseButton`.
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                : MouseButton::Middle;
  // Puts the pointer where the button changed before the change itself is queued.
  SimulatedInput::MoveMouse(ToScreen(event.x, event.y));
  Input::Post({.kind = event.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp, .button = button});
}

}  // namespace

// The listener holds this object's address, so the object must stay where it was built.
WindowInput::WindowInput() : events(Window::EventReceived().Add([this](const SDL_Event& event) { Translate(event); })) {
  // Typing starts switched on, and an input method would then swallow the game's keys.
  EndTextInput();
}

void WindowInput::BeginTextInput(Vector2 caretPosition) {
  if (!Window::IsOpen()) return;
  const Vector2 size = WindowSize();
  // The caret goes through fractions of the screen, clamped so that it stays within the window.
  // SDL counts down from the top, hence `1 - y`: a caret at 250 of 1000 pixels, in a window 500
  // units high, lands at 375.
  const float x = std::clamp(caretPosition.x / static_cast<float>(Screen::Width()), 0.0F, 1.0F);
  const float y = std::clamp(caretPosition.y / static_cast<float>(Screen::Height()), 0.0F, 1.0F);
  const SDL_Rect caret{Math::ToInt(x * size.x), Math::ToInt((1 - y) * size.y), 1, 1};
  SDL_SetTextInputRect(&caret);
  // The rectangle above is set on every call, so calling again while typing is on just moves the
  // caret.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void WindowInput::EndTextInput() {
  if (Window::IsOpen()) SDL_StopTextInput();
}

void WindowInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
        // Repeats are passed on as further `KeyDown` events; `Input` tells them from real presses.
        Input::Post({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = key});
      }
      break;
    case SDL_TEXTINPUT:
      // The text lies in a buffer inside the event; the `std::string` parameter copies it out.
      return SimulatedInput::TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return SimulatedInput::Compose(event.edit.text);
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) SimulatedInput::MoveMouse(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(event.button);
    case SDL_MOUSEWHEEL:
      // The precise values keep fractions of a notch, as a touchpad gives them. They are not a
      // place on the screen, so they are not converted.
      return Input::Post({.kind = Kind::Wheel, .position = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // `FocusLost` cancels every touch, so the slots are emptied with it. A late move or lift
        // from an old finger then finds no slot and is dropped.
        fingers.clear();
        Input::Post({.kind = Kind::FocusLost});
      }
      break;
    default:
      break;
  }
}

// A finger's number is its slot's index and stays the same while it is down. If fingers 0 and 1
// are down and 0 lifts, the next finger becomes 0, while 1 stays 1.
void WindowInput::TranslateFinger(const SDL_TouchFingerEvent& event) {
  auto finger = std::ranges::find(fingers, std::optional<int64_t>(event.fingerId));
  if (finger == fingers.end()) {
    if (event.type != SDL_FINGERDOWN) return;
    // An empty slot is reused before the list grows, which keeps the numbers small.
    finger = std::ranges::find(fingers, std::optional<int64_t>());
    if (finger == fingers.end()) finger = fingers.emplace(fingers.end());
    *finger = event.fingerId;
  }
  // Only the slot's content is cleared, not the slot, so the index worked out below still holds
  // for the lift.
  if (event.type == SDL_FINGERUP) finger->reset();
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                    : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                 : Kind::TouchMove;
  // SDL gives finger positions as fractions of the window, so they are scaled to its size before
  // the conversion.
  const Vector2 size = WindowSize();
  Input::Post({.kind = kind,
               .finger = static_cast<int>(finger - fingers.begin()),
               .position = Window::ToScreen({event.x * size.x, event.y * size.y})});
}

}  // namespace Vell
