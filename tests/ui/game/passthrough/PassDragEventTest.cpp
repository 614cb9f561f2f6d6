/*
 * Drags across a clear overlay that lies over a second widget and compares what the recorders on
 * both wrote down, so that a missing or misplaced event shows in the logs.
 */
#include <string>

#include "engine/input/SimulatedInput.h"
#include "engine/ui/events/EventTrigger.h"
#include "ui/game/hud/HudTest.h"
#include "ui/game/passthrough/PassDragEvent.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace Vell::UI;

/// Writes down the drag events that it gets.
class DragRecorder : public EventTrigger {
 public:
  std::string log;

 private:
  void OnPotentialDrag(PointerEventData&) override { log += "potential "; }
  void OnBeginDrag(PointerEventData&) override { log += "begin "; }
  // The number of moves depends on how the input is spread over frames, so repeats in a row make
  // one entry.
  void OnDrag(PointerEventData&) override {
    if (!log.ends_with("drag ")) log += "drag ";
  }
  void OnEndDrag(PointerEventData&) override { log += "end "; }
};

using PassDragEventTest = Testing::HudTest;

TEST_F(PassDragEventTest, AnOverlayHandsEveryDragEventToTheWidgetBeneath) {
  auto& beneath = NewRect({{50, 50}, {150, 150}}).GetGameObject();
  beneath.AddComponent<Image>();
  DragRecorder& below = beneath.AddComponent<DragRecorder>();
  // Made later, so it lies on top, and it takes the pointer although its colour is clear.
  GameObject& overlay = NewImage({{50, 50}, {150, 150}}, Color::Clear).GetGameObject();
  DragRecorder& own = overlay.AddComponent<DragRecorder>();
  overlay.AddComponent<PassDragEvent>();
  Step();
  SimulatedInput::Drag({100, 100}, {140, 100});
  PlayInput();
  EXPECT_EQ(own.log, "potential begin drag end ");
  EXPECT_EQ(below.log, "potential begin drag end ");
  // Passing must be over once the drag has ended.
  EXPECT_FALSE(overlay.GetComponent<PassDragEvent>()->Passing());
}

}  // namespace
}  // namespace Halcyra
