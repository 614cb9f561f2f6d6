/*
 * Turns simulated mouse and touch input into gestures and compares what was reported, in order.
 * The constructor subscribes to the gesture events; each discrete one adds its name and finger
 * index to a string, while swipe and pinch movements are summed. Play runs the queued input and
 * hands that string over, leaving it empty for the next step.
 */
#include "engine/input/Gestures.h"

#include "engine/input/SimulatedInput.h"
#include "support/EngineTest.h"

using namespace Vell;

class GesturesTest : public Testing::EngineTest {
 protected:
  GesturesTest() {
    Record(Gestures::TouchStart(), "start");
    Record(Gestures::TouchUp(), "up");
    Record(Gestures::Tap(), "tap");
    Record(Gestures::SwipeStart(), "swipe");
    Record(Gestures::SwipeEnd(), "swiped");
    Record(Gestures::Cancel(), "cancel");
    Gestures::Swipe().Add([this](const Gesture& gesture) { swiped += gesture.swipeVector; });
    Gestures::Pinch().Add([this](const Gesture& gesture) { pinched += gesture.pinchDelta; });
  }

  void Record(Gestures::GestureEvent& event, const std::string& name) {
    // The name is captured by value because the handler is called long after the argument is gone.
    event.Add([this, name](const Gesture& gesture) { seen += name + std::to_string(gesture.fingerIndex) + " "; });
  }

  std::string Play() {
    while (Input::HasPendingEvents()) Step();
    return std::exchange(seen, {});
  }

  std::string seen;
  Vector2 swiped;
  float pinched = 0;
};

TEST_F(GesturesTest, OnlyAShortStillPressTaps) {
  SimulatedInput::Click({50, 50});
  EXPECT_EQ(Play(), "start0 tap0 up0 ");
  SimulatedInput::Tap({50, 50});
  EXPECT_EQ(Play(), "start0 tap0 up0 ");
  SimulatedInput::TouchDown(1, {50, 50});
  // Keeps the finger down too long for a tap.
  Advance(1);
  SimulatedInput::TouchUp(1, {50, 50});
  EXPECT_EQ(Play(), "start1 up1 ");
}

TEST_F(GesturesTest, AMouseDragSwipesAndTheWheelPinches) {
  SimulatedInput::Drag({100, 100}, {200, 60}, 4);
  SimulatedInput::Scroll(-2);
  EXPECT_EQ(Play(), "start0 swipe0 swiped0 up0 ");
  // The sum of the single steps equals the whole way from (100, 100) to (200, 60).
  EXPECT_EQ(swiped, Vector2(100, -40));
  EXPECT_LT(pinched, 0);
}

TEST_F(GesturesTest, TwoFingersPinchInsteadOfSwiping) {
  SimulatedInput::TouchDown(0, {100, 100});
  SimulatedInput::TouchDown(1, {200, 100});
  SimulatedInput::TouchMove(0, {70, 100});
  SimulatedInput::TouchMove(1, {220, 100});
  EXPECT_EQ(Play(), "start0 start1 ");
  // The fingers were 100 apart and end 220 - 70 = 150 apart.
  EXPECT_EQ(pinched, 50);
}

TEST_F(GesturesTest, ASecondFingerLeavesASwipeAlone) {
  SimulatedInput::TouchDown(0, {100, 100});
  SimulatedInput::TouchMove(0, {150, 100});
  Play();
  SimulatedInput::TouchDown(1, {600, 100});
  SimulatedInput::TouchUp(1, {600, 100});
  SimulatedInput::TouchCancel(0);
  // The swipe began before the second finger came, so that finger may tap but not pinch.
  // Cancelling replaces both the end of the swipe and the release.
  EXPECT_EQ(Play(), "start1 cancel0 tap1 up1 ");
  EXPECT_EQ(pinched, 0);
}

TEST_F(GesturesTest, TheUIKeepsTapsSwipesAndPinchesFromTheScene) {
  // Joins with |= so that an earlier handler's yes is kept.
  Gestures::OverUIQuery().Add([](Vector2 position, bool& over) { over |= position.x < 100; });
  SimulatedInput::Click({50, 50});
  SimulatedInput::Scroll(1);
  Play();
  // Starts over the UI and leaves it; where the press began decides, so no swipe is reported even
  // beyond x 100.
  SimulatedInput::Drag({50, 50}, {300, 50});
  EXPECT_EQ(Play(), "start0 up0 ");
  EXPECT_EQ(swiped, Vector2::Zero);
  EXPECT_EQ(pinched, 0);
}
