/*
 * Runs Lua code against the registered core classes and checks the results from C++. Values cross
 * over as globals and return through Eval, while frames are stepped by hand so that scheduled work
 * runs at known moments. The cases cover the scheduler, signals, the extension methods and the
 * lookup of texts.
 */
#include "core/Register.h"
#include "core/scheduler/Scheduler.h"
#include "core/scheduler/Signal.h"
#include "engine/object/Layers.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class CoreScriptTest : public Testing::ScriptTest {
 protected:
  CoreScriptTest() {
    RegisterCore();
    // Brings the scheduler into being before a script uses it.
    Scheduler::Instance();
  }
};

TEST_F(CoreScriptTest, ScriptsScheduleWorkAndThatOfARetiredStateDoesNothing) {
  Run(R"(
    trace = ""
    function mark(letter) return function() trace = trace .. letter end end
    Scheduler.Delay(mark "d", 0)
    Scheduler.Delay(mark "n")
    Scheduler.PostTask(mark "p")
    handle = Scheduler.AddFrameListener(mark "l"))");
  Step();
  // Within the step the frame listener runs first, then the posted task, then the delay without a
  // time. The delay of 0 comes last, though it was asked for first.
  EXPECT_EQ(Eval<std::string>("trace"), "lpnd");

  Run("Scheduler.RemoveFrameListener(handle)");
  EXPECT_THAT(ErrorOf("Scheduler.RemoveFrameListener(handle)"), HasSubstr("not in the scheduler's list"));
  EXPECT_NE(ErrorOf("Scheduler.RemoveFrameListener(nil)"), "no error");

  // Both callbacks would raise if called, and the Lua state they belong to is closed before the
  // next step.
  Run("Scheduler.AddFrameListener(error) Scheduler.Delay(error)");
  CloseLua();
  Step();
}

/// Waits for as many polls as it is given.
struct Polls final : Vell::Waitable {
  explicit Polls(int count) : left(count) {}
  // With a count of 2 the first poll leaves 1 and goes on waiting; the second leaves 0 and ends.
  bool KeepWaiting() override { return --left > 0; }
  int left;
};

TEST_F(CoreScriptTest, AScriptHostsAWaitOnTheSchedulerAndMayStopIt) {
  const auto finishing = std::make_shared<Polls>(2);
  const auto stopped = std::make_shared<Polls>(100);
  SetGlobal("finishing", std::shared_ptr<Vell::Waitable>(finishing));
  SetGlobal("stopped", std::shared_ptr<Vell::Waitable>(stopped));
  Run(R"(
    done = Scheduler.RunCoroutine(finishing)
    halted = Scheduler.RunCoroutine(stopped))");
  Step(4);
  EXPECT_TRUE(Eval<bool>("not done.IsRunning and halted.IsRunning"));
  Run("Scheduler.StopShcCoroutine(halted)");
  // The countdown drops with each poll, so a number unchanged after three more steps proves that
  // polling stopped.
  const int left = stopped->left;
  Step(3);
  EXPECT_EQ(stopped->left, left);
  EXPECT_FALSE(Eval<bool>("halted.IsRunning"));
  EXPECT_THAT(ErrorOf("Scheduler.RunCoroutine(function() end)"), HasSubstr("Waitable expected"));
}

TEST_F(CoreScriptTest, ASignalsValuesAreAScriptsArguments) {
  Signal signal;
  SetGlobal("handle", signal.Add(Eval<SignalDelegate>("function(a, b) sum = (sum or 0) + a + b end")));
  signal.Invoke({1, 2});
  Run("handle:Dispose()");
  // The handle is disposed by now; were the script still listening, the sum would be 6 and not 3.
  signal.Invoke({1, 2});
  EXPECT_EQ(Eval<int>("sum"), 3);
}

TEST_F(CoreScriptTest, ExtensionsAreMembersOfTheEnginesClasses) {
  // The name is set before the script first reads GameLayers, which keeps the result of its first
  // lookup.
  Vell::Layers::SetName(11, "Walkable");
  SetGlobal("root", Spawn(R"({"children": [{"name": "arm", "children": [{"name": "hand"}]}]})"));
  // Nothing is called "foot", so the search must go on to "hand". Its position equals the local
  // one because the parents stand at the origin.
  Run(R"(
    root:SetLayerRecursively(GameLayers.Walkable)
    local hand = root.Transform:FindByName("foot", "hand")
    assert(hand == root.Transform:FindHard("arm/hand") and hand.GameObject.Layer == 11)
    hand:SetLocalPosition(1, 2, 3)
    assert(hand.Position.z == 3)
    assert(not hand:HasComponent(LookAtConstraint))
    assert(hand:GetOrAddComponent(LookAtConstraint) == hand.GameObject:GetOrAddComponent(LookAtConstraint)))");
}

TEST_F(CoreScriptTest, LookupsFormatAScriptsArguments) {
  // D2 pads 7 to two digits, and F1 rounds 0.25 up to 0.3.
  EXPECT_EQ(Eval<std::string>("I18N.GetParticularString(nil, '{0:D2} {1:F1} {2}', 7, 0.25, 'li')"), "07 0.3 li");
  EXPECT_EQ(Eval<std::string>("I18N.GetPluralString('{0} coin', '{0} coins', 5)"), "{0} coin");
  EXPECT_THAT(ErrorOf("I18N.LoadMO('not a catalogue')"), HasSubstr(".mo"));
}

}  // namespace
}  // namespace Halcyra
