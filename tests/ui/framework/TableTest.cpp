#include "FrameworkTest.h"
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
  static void Describe(TypeBuilder<NotingBind>& /*type*/) {}

  void BindVariables() override {
    variable = Follow("v", [this] { seen += variable->ValueObject().ToString() + " "; });
  }

  std::shared_ptr<UIVariable> variable;
  std::string seen;
};

class Tables : public FrameworkTest {
 protected:
  Tables() { RegisterType<NotingBind>(); }

  void Click(Vector2 where) {
    SimulatedInput::Click(where);
    Step(4);
  }
};

TEST_F(Tables, AWriteReachesTheNeverActivatedBindsOfItsOwnTableOnly) {
  GameObject& panel = ShowPanel(R"({
    "components": [{"type": "UIVariableTable", "variables": [{"name": "v", "type": "Integer"}]}],
    "children": [{"name": "Hidden", "active": false, "components": [{"type": "NotingBind"}]},
                 {"name": "Nested", "components": [{"type": "UIVariableTable"}, {"type": "NotingBind"}]}]})");
  Run("v = panel:GetComponent(UIVariableTable):FindVariable('v') v:SetInteger(5000000000) v:SetValue('5000000000') "
      "v:InitValue(2.7)");
  auto& hidden = panel.GetTransform().Find("Hidden")->RequireComponent<NotingBind>();
  EXPECT_EQ(hidden.seen, "5000000000 2 ");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Nested can not find a variable v")));

  const std::shared_ptr<UIVariable> variable = hidden.variable;
  DestroyImmediate(hidden);
  EXPECT_TRUE(variable->OnValueChanged.IsEmpty());
}

TEST_F(Tables, AValueIsConvertedToTheVariablesType) {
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
    Run(fmt::format("v = panel:GetComponent(UIVariableTable):FindVariable('v') ok = pcall(v.SetValue, v, {})", given));
    EXPECT_EQ(Eval<std::string>("ok and tostring(v.ValueObject) or 'raised'"), expected) << kind << " from " << given;
  }
}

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
         toggle = panel:GetComponent(UINameTable):Find("Toggle"))");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "on=true first second ");

  Run(R"(heard = ""
         toggle:GetComponent(UIEventBindToggle).Enabled = false
         toggle:GetComponent(Vell.UI.Toggle).IsOn = false
         toggle:GetComponent(Vell.UI.Toggle).Interactable = false)");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("is trying to listen event Undeclared")));
}

TEST_F(Tables, ARepeatedObjectNameRaisesOnceAndKeepsThoseBefore) {
  ShowPanel(R"({"components": [{"type": "UINameTable", "binds": [["a", "@."], ["a", null], ["b", "@."]]}]})");
  Run("names = panel:GetComponent(UINameTable)");
  EXPECT_THAT(ErrorOf("names:Find('a')"), HasSubstr("two objects named \"a\""));
  EXPECT_TRUE(Eval<bool>(
      "names:Find('a') == panel and not names:Add('a', nil) and names:Add('b', panel) and names.binds.Count == 3"));
}

}  // namespace
}  // namespace Testing
