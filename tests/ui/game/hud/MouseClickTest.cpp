/*
 * Simulated mouse and touch presses on and beside a small image are checked through a Lua handler
 * that appends each call to one global string, so a single comparison at the end covers the
 * number, order and arguments of the calls.
 */
#include <string>

#include "HudTest.h"
#include "core/events/EventDispatcher.h"
#include "engine/input/SimulatedInput.h"
#include "ui/game/hud/UIMouseClick.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::HudTest;

class MouseClickTest : public HudTest {};

TEST_F(MouseClickTest, APressOnTheUIAsksTheScriptsForAClickEffectWhetherByMouseOrByTouch) {
  auto& events = NewWith<EventDispatcher>("Events");
  events.UIMouseClickEffectFunc = Eval<Qelua::LuaFunction>(R"(function(instance, effects, canvas, node)
    heard = (heard or "") .. string.format("%s %d %s; ", node.name, #effects, tostring(canvas ~= nil)) end)");
  // The same effect name stands twice in the component's list, and the expected count of 2 shows
  // that duplicates are kept.
  Provide("spark", Ref(Template(R"({"name": "Spark"})")));
  Spawn(R"({"name": "Clicks", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Canvas"},
    {"type": "UIMouseClick", "effects": ["spark", "spark"]}]})",
        &canvas->GetTransform());
  NewImage({{20, 20}, {40, 40}}, Color::White);
  Step();
  // A mouse press without any touch, then a press beside the UI, then a finger.
  SimulatedInput::Click({40, 40});
  PlayInput();
  // This point lies outside the image, so three presses give two entries.
  SimulatedInput::Click({150, 150});
  PlayInput();
  SimulatedInput::TouchDown(4, {30, 30});
  SimulatedInput::TouchUp(4, {30, 30});
  PlayInput();
  EXPECT_EQ(Eval<std::string>("heard"), "Clicks 2 true; Clicks 2 true; ");
}

}  // namespace
}  // namespace Halcyra
