/*
 * Posts simulated or raw SDL events, steps the engine and checks what the polled input state says
 * in that frame. Posted events wait until a step takes them up, and a step may leave some pending,
 * so that a press and its release, or two phases of one touch, fall into different frames.
 * Pressed, released and typed states last one frame, while held keys and compositions last until
 * something ends them.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <functional>

#include "engine/input/Clipboard.h"
#include "engine/input/SimulatedInput.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

using namespace Vell;
using InputTest = Testing::EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsSeenPressedThenReleased) {
  SimulatedInput::PressKey(KeyCode::W);
  const auto state = [] {
    return std::tuple(Input::WasKeyPressed(KeyCode::W), Input::IsKeyHeld(KeyCode::W),
                      Input::WasKeyReleased(KeyCode::W));
  };
  // Down and up are both posted before the first step, yet the release is held back to the second
  // frame. Handled together, they would leave a poller no frame in which the key is held.
  for (const auto& expected : {std::tuple(true, true, false), {false, false, true}, {false, false, false}}) {
    Step();
    EXPECT_EQ(state(), expected);
  }
}

TEST_F(InputTest, RepeatsAreEventsWithModifiersButNoNewPress) {
  SimulatedInput::KeyDown(KeyCode::Backspace);
  Step();
  SimulatedInput::KeyDown(KeyCode::RightControl);
  SimulatedInput::KeyDown(KeyCode::Backspace);
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(KeyCode::Backspace));
  // The second step takes two events, the press of RightControl and then the repeated Backspace.
  // The repeat carries the modifier because the control key went down before it.
  ASSERT_EQ(Input::Events().size(), 2U);
  EXPECT_TRUE(Input::Events()[1].control);
}

TEST_F(InputTest, EachClickIsSeenWhereItHappened) {
  SimulatedInput::Click({10, 20});
  SimulatedInput::Click({30, 40});
  std::vector<Vector2> places;
  // Two clicks are four events, and each gets a frame of its own. If the clicks shared a frame,
  // MousePosition would give the second place for both.
  while (Input::HasPendingEvents()) {
    Step();
    if (Input::WasMousePressed() || Input::WasMouseReleased()) places.push_back(Input::MousePosition());
  }
  EXPECT_THAT(places, testing::ElementsAre(Vector2(10, 20), Vector2(10, 20), Vector2(30, 40), Vector2(30, 40)));
}

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
  SimulatedInput::TouchDown(3, {5, 5});
  SimulatedInput::TouchMove(3, {8, 9});
  Step();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  Step();
  // The move was posted together with the touch down but shows one frame later: (8, 9) - (5, 5) =
  // (3, 4).
  EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(3, 4));
  Step();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  SimulatedInput::TouchUp(3, {8, 9});
  Step();
  // An ended touch stays in the list for this one frame, so that pollers can see the phase, and is
  // gone after the next step.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, CompositionLastsUntilTextIsTyped) {
  SimulatedInput::Compose("ni");
  // The second step brings no event, which shows that a composition outlives the frame it arrived
  // in.
  Step(2);
  EXPECT_EQ(Input::Composition(), "ni");
  SimulatedInput::TypeText("你");
  Step();
  EXPECT_EQ(Input::TypedText(), "你");
  EXPECT_EQ(Input::Composition(), "");
  // The text must be copied before the next step, which empties TypedText.
  Clipboard::SetText(Input::TypedText());
  Step();
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_EQ(Clipboard::Text(), "你");
}

TEST_F(InputTest, WindowEventsArriveAndLosingFocusLetsGo) {
  Input::Touches();
  const auto send = [](const SDL_Event& event) { Window::EventReceived().Invoke(event); };
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F5}}});
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 7, .y = 20}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 981, .x = 0.5F, .y = 0.5F}});
  Step();
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::F5));
  EXPECT_TRUE(Input::IsMouseHeld(MouseButton::Right));
  // SDL counts y down from the top and the engine up from the bottom, so 20 becomes the height
  // minus 20, give or take a pixel.
  EXPECT_NEAR(Input::MousePosition().y, Screen::Height() - 20, 1);
  ASSERT_EQ(Input::Touches().size(), 1U);
  // SDL's own finger id, 981, is not passed on; the first finger down gets 0.
  EXPECT_EQ(Input::Touches()[0].fingerId, 0);

  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Step();
  // No key up was sent. Losing the focus must itself end what is held, because the window would
  // not hear the real release.
  EXPECT_TRUE(Input::WasKeyReleased(KeyCode::F5));
  EXPECT_FALSE(Input::IsMouseHeld(MouseButton::Right));
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, AnythingPressedCountsOnlyTheFrameOfAKeyButtonOrTouchGoingDown) {
  // What is posted before each step, and whether that frame sees something pressed.
  const std::vector<std::function<void()>> posts = {
      [] {},
      [] { SimulatedInput::KeyDown(KeyCode::Escape); },
      [] {},  // still held
      [] { SimulatedInput::KeyUp(KeyCode::Escape); },
      [] { SimulatedInput::MoveMouse(Vector2(40, 40)); },
      [] { SimulatedInput::MouseDown(MouseButton::Right); },
      [] { SimulatedInput::MouseUp(MouseButton::Right); },
      [] { SimulatedInput::Scroll(1); },
      [] { SimulatedInput::TouchDown(2, Vector2(5, 5)); },
      [] { SimulatedInput::TouchMove(2, Vector2(9, 9)); },
      [] { SimulatedInput::TouchUp(2, Vector2(9, 9)); },
  };
  // True at 1, 5 and 8, the steps of KeyDown, MouseDown and TouchDown. Step 2 is false although
  // Escape is still down.
  const std::vector<bool> pressed = {false, true, false, false, false, true, false, false, true, false, false};
  ASSERT_EQ(posts.size(), pressed.size());
  for (size_t i = 0; i < posts.size(); ++i) {
    posts[i]();
    Step();
    EXPECT_EQ(Input::WasAnythingPressed(), pressed[i]) << "step " << i;
  }
}
