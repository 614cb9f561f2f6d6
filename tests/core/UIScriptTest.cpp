/*
 * Sends simulated mouse and keyboard input to a button, a slider and an input field, and checks
 * what their Lua listeners receive. The widgets are spawned first, the listeners append to one
 * shared `trace`, and the queued input is then played step by step until none is pending, so the
 * trace also proves the order.
 */
#include "core/Register.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/GameObject.h"
#include "engine/window/Screen.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using UIScriptTest = Testing::ScriptTest;

TEST_F(UIScriptTest, ClicksDragsAndTypingReachScripts) {
  RegisterCore();
  Screen::SetResolution(300, 100, false);
  // Positions count from the centre of the 300 x 100 screen. The three widgets are 100 wide and
  // stand side by side: the button at 0 to 100, the slider at 100 to 200 and the field at 200 to
  // 300.
  SetGlobal("panel", Spawn(R"({"components": [{"type": "Canvas"}], "children": [
      {"components": [{"type": "RectTransform", "anchoredPosition": [-150, -50], "pivot": [0, 0]},
                      {"type": "Image"}, {"type": "Button"}]},
      {"components": [{"type": "Image"}, {"type": "Slider", "maxValue": 10, "wholeNumbers": true, "fillRect": "@Slider/Fill"}],
       "name": "Slider", "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
      {"components": [{"type": "RectTransform", "anchoredPosition": [100, 0]}, {"type": "Image"},
                      {"type": "InputField", "text": "Hi ", "textComponent": "@Field/Text"}],
       "name": "Field", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})"));
  // The button passes no value to its listener, so `note` writes "click" for it.
  Run(R"(
    trace = {}
    local function note(value) trace[#trace + 1] = value or "click" end
    button = panel:GetComponentInChildren(Vell.UI.Button)
    button.OnClick:AddListener(note)
    panel:GetComponentInChildren(Vell.UI.Slider).OnValueChanged:AddListener(note)
    panel:GetComponentInChildren(Vell.UI.InputField).OnEndEdit:AddListener(note))");

  SimulatedInput::Click({50, 50});
  // x = 130 is 30 percent along the slider and 170 is 70 percent, which with a maximum of 10 gives
  // 3 and then 7.
  SimulatedInput::Drag({130, 50}, {170, 50}, 1);
  // The click lands right of the short text, so typing continues after "Hi ". Return then ends the
  // edit, which is what fires OnEndEdit.
  SimulatedInput::Click({290, 50});
  SimulatedInput::TypeText("道友");
  SimulatedInput::PressKey(KeyCode::Return);
  while (Input::HasPendingEvents()) Step();
  EXPECT_EQ(Eval<std::string>("table.concat(trace, ',')"), "click,3,7,Hi 道友");
  EXPECT_EQ(Eval<Vector3>("button.RectTransform:GetWorldCenter()"), Vector3(50, 50, 0));
}

}  // namespace
}  // namespace Halcyra
