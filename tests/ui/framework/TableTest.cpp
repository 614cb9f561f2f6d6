/*
 * Exercises the UI tables that panels use to publish variables, events and named objects, together
 * with the binds that follow or raise them. Apart from one test that drives a bare `UIVariable`
 * from C++, each test loads a panel from JSON, acts on it through Lua in the global `panel` or
 * through simulated input, and compares a space-separated log with the exact expected order. Lua
 * globals such as `heard`, `events` and `toggle` carry state from one `Run` to the next, so the
 * steps inside a test depend on their order. Tests also compare the whole `warnings` list where a
 * lookup is meant to fail.
 */
#include "FrameworkTest.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/variables/UIVariableBind.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes each value of the variable "v".
struct NotingBind : UIVariableBind {
  // No member is exposed to JSON or Lua; the test reads `variable` and `seen` directly from C++.
  static void Describe(TypeBuilder<NotingBind>& /*type*/) {}

  void BindVariables() override {
    // The callback reads `variable`, which is assigned only after `Follow` returns, so it relies
    // on not being called from inside `Follow`.
    variable = Follow("v", [this] { seen += variable->ValueObject().ToString() + " "; });
  }

  // Shared ownership lets a test keep the variable and inspect its listeners after the bind is
  // destroyed.
  std::shared_ptr<UIVariable> variable;
  std::string seen;
};

class Tables : public FrameworkTest {
 protected:
  // Registration has to come before `ShowPanel`, because the JSON names the component type as
  // "NotingBind".
  Tables() { RegisterType<NotingBind>(); }

  void Click(Vector2 where) {
    SimulatedInput::Click(where);
    // Input is handled as frames advance, so the log is checked only after several steps.
    Step(4);
  }
};

TEST_F(Tables, AWriteReachesTheNeverActivatedBindsOfItsOwnTableOnly) {
  GameObject& panel = ShowPanel(R"({
    "components": [{"type": "UIVariableTable", "variables": [{"name": "v", "type": "Integer"}]}],
    "children": [{"name": "Hidden", "active": false, "components": [{"type": "NotingBind"}]},
                 {"name": "Nested", "components": [{"type": "UIVariableTable"}, {"type": "NotingBind"}]}]})");
  // Three writes leave two notes: 5000000000 is noted once, the text '5000000000' converts to the
  // same integer and raises nothing, and 2.7 is truncated to 2. The bind hears `InitValue` as well
  // as the setters.
  Run("v = panel:GetComponent(UIVariableTable):FindVariable('v') v:SetInteger(5000000000) v:SetValue('5000000000') "
      "v:InitValue(2.7)");
  auto& hidden = panel.GetTransform().Find("Hidden")->RequireComponent<NotingBind>();
  EXPECT_EQ(hidden.seen, "5000000000 2 ");
  // "Nested" has a table of its own without "v". The lookup stops there and does not go on to the
  // panel's table, hence the warning.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Nested can not find a variable v")));

  const std::shared_ptr<UIVariable> variable = hidden.variable;
  DestroyImmediate(hidden);
  // Destroying the bind must remove its subscription; a leftover callback would use a dead object.
  EXPECT_TRUE(variable->OnValueChanged.IsEmpty());
}

TEST_F(Tables, AValueIsConvertedToTheVariablesType) {
  // Each row holds the variable's type, a Lua expression pasted in as source, and the resulting
  // text. Strings therefore carry their own quotes. 9007199254740993 is 2^53 + 1, which a double
  // can't hold, so that row shows that a 64-bit integer isn't passed through floating point.
  const std::array<const char*, 3> cases[] = {
      {"Boolean", "0.5", "true"}, {"Boolean", "' TRUE '", "true"},
      {"Boolean", "0", "false"},  {"Integer", "true", "1"},
      {"Integer", "-2.9", "-2"},  {"Integer", "'x'", "raised"},
      {"Float", "'1.5'", "1.5"},  {"String", "true", "True"},
      {"String", "0.1", "0.1"},   {"String", "9007199254740993LL", "9007199254740993"},
      {"Asset", "'a:b'", ": "}};
  for (const auto& [kind, given, expected] : cases) {
    ShowPanel(fmt::format(
        R"({{"components": [{{"type": "UIVariableTable", "variables": [{{"name": "v", "type": "{}"}}]}}]}})", kind));
    // `pcall` turns a failed conversion, such as 'x' to Integer, into `ok == false`, which the
    // next line reports as "raised".
    Run(fmt::format("v = panel:GetComponent(UIVariableTable):FindVariable('v') ok = pcall(v.SetValue, v, {})", given));
    EXPECT_EQ(Eval<std::string>("ok and tostring(v.ValueObject) or 'raised'"), expected) << kind << " from " << given;
  }
}

// The writes run on one variable, and each expectation depends on the value left by the write
// before it.
TEST(Variables, AWriterRaisesItsEventOnlyForADifferentValue) {
  UIVariable variable;
  std::string heard;
  const Subscription changed = variable.OnValueChanged.Add([&] { heard += "changed "; });
  const Subscription initialized = variable.OnValueInitialized.Add([&] { heard += "initialized "; });
  const auto heardFrom = [&](const std::function<void()>& write) {
    // Clearing first makes the result cover this one write only.
    heard.clear();
    write();
    return heard;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(heardFrom([&] { variable.SetString(""); }), "changed ");
  // An absent text differs from an empty one.
  EXPECT_EQ(heardFrom([&] { variable.SetString(std::nullopt); }), "changed ");
  EXPECT_EQ(heardFrom([&] { variable.SetString(std::nullopt); }), "");
  // NaN differs from everything, itself included.
  EXPECT_EQ(heardFrom([&] { variable.SetFloat(nan); }), "changed ");
  EXPECT_EQ(heardFrom([&] { variable.SetFloat(nan); }), "changed ");
  // The Init writers compare values like the setters do but raise the other event: 2 replaces NaN
  // and is heard, and a second 2 is not.
  EXPECT_EQ(heardFrom([&] { variable.InitFloat(2); }), "initialized ");
  EXPECT_EQ(heardFrom([&] { variable.InitFloat(2); }), "");
  // Raises the event without any change of value.
  EXPECT_EQ(heardFrom([&] { variable.TriggerValueInitialized(); }), "initialized ");
  // `AssetID::Empty` has two empty names; a new variable holds one without names, which differs.
  EXPECT_EQ(heardFrom([&] { variable.ResetAsset(); }), "changed ");
  EXPECT_EQ(heardFrom([&] { variable.SetAsset(AssetID(std::string(), std::string())); }), "");
  EXPECT_EQ(heardFrom([&] { variable.SetAsset(AssetID()); }), "changed ");
  // Listeners read the new value; the 32-bit reader keeps the low bits.
  const Subscription reads = variable.OnValueChanged.Add([&] { heard += std::to_string(variable.GetInteger()); });
  // 5000000000 - 4294967296 = 705032704, the low 32 bits. The listener added last runs last, so
  // the number follows "changed ".
  EXPECT_EQ(heardFrom([&] { variable.SetInteger(5'000'000'000); }), "changed 705032704");
}

// "Click" is declared twice in the table, yet each listener runs once per click. Listening to an
// undeclared event warns but still returns something that can be disposed. `Add` returns false for
// a name already taken.
TEST_F(Tables, ClicksAndNewValuesReachLuaListenersInOrder) {
  ShowPanel(R"({
    "components": [{"type": "Canvas"}, {"type": "UIEventTable", "events": ["Click", "Click", "Switch"]},
                   {"type": "UINameTable", "binds": [["Toggle", "@Toggle"]]}],
    "children": [{"name": "Toggle", "components": [{"type": "Image"}, {"type": "Toggle"},
                  {"type": "UIEventBindClick", "eventName": "Click"}, {"type": "UIEventBindToggle", "eventName": "Switch"}]}]})");
  Run(R"(heard, events = "", panel:GetComponent(UIEventTable)
         local function note(text) return function(value) heard = heard .. text .. tostring(value or "") .. " " end end
         events:ListenEvent("Click", note("first"))
         events:ListenEvent("Click", note("second"))
         events:ListenEvent("Switch", note("on="))
         events:ListenEvent("Undeclared", error):Dispose()
         local names = panel:GetComponent(UINameTable)
         assert(names:Add("Panel", panel) and not names:Add("Toggle", panel))
         toggle = names:Find("Toggle")
         assert(names:Find("Panel") == panel and names.binds == nil))");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "on=true first second ");

  // A disabled bind misses the change of `IsOn`, and a toggle that isn't interactable raises
  // neither event when clicked.
  Run(R"(heard = ""
         toggle:GetComponent(UIEventBindToggle).Enabled = false
         toggle:GetComponent(Vell.UI.Toggle).IsOn = false
         toggle:GetComponent(Vell.UI.Toggle).Interactable = false)");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "");
  // Enabling the bind doesn't replay the missed change. `IsOn` set from code still raises the
  // event, although `Interactable` is still false.
  Run(R"(toggle:GetComponent(UIEventBindToggle).Enabled = true
         toggle:GetComponent(Vell.UI.Toggle).IsOn = true)");
  EXPECT_EQ(Eval<std::string>("heard"), "on=true ");

  // Clearing one event leaves the others; clearing all leaves none.
  Run(R"(heard = ""
         events:ClearEvent("Switch")
         events:ClearEvent("Undeclared")
         toggle:GetComponent(Vell.UI.Toggle).Interactable = true)");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "first second ");
  Run(R"(heard = "" events:ClearAllEvents())");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("is trying to listen event Undeclared"),
                                    HasSubstr("is trying to clear event Undeclared, but it does not existed.")));
}

// "Press" and "Field" are each 100 wide, centred 50 to either side of their anchor, so they meet
// without overlapping and a click at x 50 or x 150 reaches just one.
TEST_F(Tables, EachKindOfBindRaisesItsEventsWithTheWidgetsValue) {
  ShowPanel(R"({
    "components": [{"type": "Canvas"},
                   {"type": "UIEventTable", "events": ["Down", "Up", "Press", "Release", "Pick", "Slide", "Typed", "Edited", "Tab"]}],
    "children": [
      {"name": "Group", "components": [{"type": "CanvasGroup", "interactable": false}], "children": [
        {"name": "Press", "components": [{"type": "RectTransform", "anchoredPosition": [-50, 0], "sizeDelta": [100, 200]},
                                         {"type": "Image"}, {"type": "Button"},
                                         {"type": "UIEventBindTouch", "downEventName": "Down", "upEventName": "Up"},
                                         {"type": "UIEventBindPressDown", "eventName": "Press"},
                                         {"type": "UIEventBindPressUp", "eventName": "Release"}]}]},
      {"name": "Field", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [100, 200]},
                                       {"type": "Image"}, {"type": "InputField", "textComponent": "@Field/Text"},
                                       {"type": "UIEventBindInputField", "valueChangedEventName": "Typed", "endEditEventName": "Edited"},
                                       {"type": "UIEventBindInputFieldKey", "keyEvents": [["Tab", "Tab"], ["Undeclared", "Space"]]}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Pick", "components": [{"type": "Dropdown"}, {"type": "UIEventBindDropdown", "valueChangedEventName": "Pick"}]},
      {"name": "Slide", "components": [{"type": "Slider"}, {"type": "UIEventBindSlider", "eventName": "Slide"}]}]})");
  // The signal properties are nil until the bind has raised something; after the first click they
  // equal the table's own signals.
  Run(R"(heard, events = "", panel:GetComponent(UIEventTable)
         for name in pairs(events.EventTable) do
           events:ListenEvent(name, function(value) heard = heard .. name .. "(" .. tostring(value or "") .. ") " end)
         end
         press = panel.Transform:Find("Group/Press")
         touch = press:GetComponent(UIEventBindTouch)
         assert(press:GetComponent(UIEventBindPressDown).ClickSignal == nil and touch.UIDownEvent == nil))");

  // The group above switches the button off, but only the button's own switch counts.
  Click({50, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "Down() Press() Up() Release() ");
  EXPECT_TRUE(Eval<bool>(R"(press:GetComponent(UIEventBindPressDown).ClickSignal == events:GetEventSignal("Press")
                            and touch.UIDownEvent == events:GetEventSignal("Down")
                            and touch.UIUpEvent == events:GetEventSignal("Up"))"));
  Run(R"(heard = ""
         press:GetComponent(Vell.UI.Button).Interactable = false
         local dropdown = panel.Transform:Find("Pick"):GetComponent(Vell.UI.Dropdown)
         dropdown.Options = {"a", "b", "c"}
         dropdown.Value = 2
         panel.Transform:Find("Slide"):GetComponent(Vell.UI.Slider).Value = 0.25)");
  Click({50, 100});
  // Switching off the button silences Press and Release but not the touch bind's Down and Up.
  // `Pick` carries the assigned number, not the option's text.
  EXPECT_EQ(Eval<std::string>("heard"), "Pick(2) Slide(0.25) Down() Up() ");

  Run("heard = ''");
  Click({150, 100});
  SimulatedInput::TypeText("ab");
  // Pending events are drained after each key, so the keys are handled one by one. Return ends the
  // edit, and the second Tab is then not heard: the key bind works only while the field is being
  // edited.
  for (const KeyCode key : {KeyCode::Tab, KeyCode::Return, KeyCode::Tab}) {
    SimulatedInput::PressKey(key);
    while (Input::HasPendingEvents()) Step();
  }
  EXPECT_EQ(Eval<std::string>("heard"), "Typed(ab) Tab() Edited(ab) ");
  Run(R"(field = panel.Transform:Find("Field"))");
  EXPECT_TRUE(Eval<bool>(R"(field:GetComponent(UIEventBindInputField).EndEditSignal == events:GetEventSignal("Edited")
                               and field:GetComponent(UIEventBindInputField).ValueChangedSignal == events:GetEventSignal("Typed"))"));
  // Space is never pressed, so the missing event is reported without waiting for its key.
  EXPECT_THAT(warnings, ElementsAre("Can not find event: Undeclared"));
}

// Reading the list stops at the second "a". The first "a" stays usable and later calls don't raise
// again, while "b" was never reached and can still be added. `binds` keeps its three entries here,
// whereas it is nil after a list was read in full.
TEST_F(Tables, ARepeatedObjectNameRaisesOnceAndKeepsThoseBefore) {
  ShowPanel(R"({"components": [{"type": "UINameTable", "binds": [["a", "@."], ["a", null], ["b", "@."]]}]})");
  Run("names = panel:GetComponent(UINameTable)");
  EXPECT_THAT(ErrorOf("names:Find('a')"), HasSubstr("two objects named \"a\""));
  EXPECT_TRUE(Eval<bool>(
      "names:Find('a') == panel and not names:Add('a', nil) and names:Add('b', panel) and names.binds.Count == 3"));
}

}  // namespace
}  // namespace Testing
