/*
 * Checks how engine events are gathered and handed to Lua functions. Reports wait in batches by
 * kind until a step finds a function set for them, whereas a projectile hit is passed on
 * immediately. The recorder functions write what they were given to a shared `trace`, which
 * TakeTrace returns and empties, so a test sees just what came since its last look.
 */
#include "core/events/EventDispatcher.h"

#include "core/Register.h"
#include "support/lua/ScriptTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;

class EventDispatcherTest : public Testing::ScriptTest {
 protected:
  EventDispatcherTest() {
    RegisterCore();
    // The recorder walks a zero-based list and writes "id" for numbers and "dead" for destroyed
    // objects. `kept` holds on to the last list for a later look. `during` runs once inside a
    // delivery, and is cleared before the call so that an error in it cannot make it run again.
    Run(R"(
      trace = ""
      function recorder(word)
        return function(list)
          kept = list
          for i = 0, list.Count - 1 do
            local item = list[i]
            trace = trace .. word .. ":" .. (type(item) == "number" and "id" or Qelua.IsNull(item) and "dead" or item.Name) .. " "
          end
          if during then local action = during; during = nil; action() end
        end
      end)");
  }

  Qelua::LuaFunction Recorder(std::string_view word) {
    return Eval<Qelua::LuaFunction>(fmt::format("recorder '{}'", word));
  }
  std::string TakeTrace() { return Eval<std::string>("(function() local all = trace; trace = ''; return all end)()"); }

  EventDispatcher& events = NewWith<EventDispatcher>();
  Transform& a = NewObject("a").GetTransform();
  Transform& b = NewObject("b").GetTransform();
};

TEST_F(EventDispatcherTest, SixBatchesWaitForTheirFunctionsAndComeInOrder) {
  // The reports are made out of order on purpose, as delivery goes by kind and not by time.
  events.OnLoadRawImageDestroy(a);
  events.OnLoadRawImageEnable(a);
  events.OnLoadRawImageDisable(b);
  events.OnGameObjAttachDestroyed(a);
  events.OnGameObjAttachEnable(a);
  events.OnGameObjAttachDisable(a);
  events.OnGameObjAttachDisable(b);
  events.OnUIMouseClickEffect(nullptr, {}, nullptr, a);
  // b dies while its reports wait. They are still delivered, so a script has to expect dead
  // objects in the disable batches, while the destroy batches carry ids instead of objects.
  Destroy(b.GetGameObject());
  // No function is set yet, so this step must leave the batches as they are.
  Step();
  events.DisableGameObjAttachFunc = Recorder("1");
  events.EnableGameObjAttachFunc = Recorder("2");
  events.DestroyGameObjAttachFunc = Recorder("3");
  events.DisableLoadRawImageFunc = Recorder("4");
  events.EnableLoadRawImageFunc = Recorder("5");
  events.DestroyLoadRawImageFunc = Recorder("6");
  // The second step shows that a delivered batch does not come again.
  Step(2);
  EXPECT_EQ(TakeTrace(), "1:a 1:dead 2:a 3:id 4:dead 5:a 6:id ");
  // The list is emptied after the call, so a script that wants the items later must copy them.
  EXPECT_EQ(Eval<int>("kept.Count"), 0);
}

TEST_F(EventDispatcherTest, NeitherAnErrorNorAReportDuringADeliveryLosesEvents) {
  events.DisableGameObjAttachFunc = Recorder("off");
  events.EnableGameObjAttachFunc = Recorder("on");
  SetGlobal("report", Action([this] { events.OnGameObjAttachDisable(b); }));
  events.OnGameObjAttachDisable(a);
  events.OnGameObjAttachEnable(a);
  // The function first reports b into the batch being delivered and then fails.
  Run("during = function() report(); error('refused') end");
  Step();
  EXPECT_EQ(TakeTrace(), "off:a ");
  EXPECT_EQ(TakeErrors().size(), 1U);
  Run("during = report");
  Step();
  // The failed batch was kept and comes again whole, now with b behind a. The "on" batch, held
  // back by the error, follows it.
  EXPECT_EQ(TakeTrace(), "off:a off:b on:a ");
  Step();
  // b was reported once more during the successful delivery, and it waits for the next step
  // instead of being cleared with the old batch.
  EXPECT_EQ(TakeTrace(), "off:b ");
}

TEST_F(EventDispatcherTest, AHitEffectGoesOutAtOnce) {
  events.ProjectileSingleEffectFunc = Eval<Qelua::LuaFunction>(
      "function(effect, at, _, turned, scale, layer) trace = ('%s %s %s %s %d'):format("
      "effect.Name, at, turned, scale.x, layer) end");
  // No step follows, so the trace can only have been written during this call.
  events.OnProjectileSingleEffect(a, {1, 2, 3}, Quaternion::Identity, true, {4, 4, 4}, 5);
  EXPECT_EQ(TakeTrace(), "a (1, 2, 3) true 4 5");
}

}  // namespace
