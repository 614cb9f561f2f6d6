#include "core/events/EventDispatcher.h"
#include "core/scheduler/Scheduler.h"
#include "engine/animation/Animator.h"
#include "lua/LuaFunction.h"
#include "scene/PictureTest.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/culling/AnimatorCull.h"
#include "scene/culling/CameraCullObj.h"
#include "scene/culling/CameraCullObjMgr.h"
#include "scene/quality/QualityConfig.h"
#include "scene/quality/QualityControlActive.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The main camera at z = -10 looks along z. Culling passes run when `Pass` asks, as a follow camera's tick would.
class CameraCullTest : public PictureTest {
 protected:
  CameraCullTest() {
    Scheduler::Instance();
    Run(R"(trace = ""
           function recorder(word)
             return function(list)
               for i = 0, list.Count - 1 do
                 local item = list[i]
                 trace = trace .. word .. ":" .. (type(item) == "number" and "id" or Qelua.IsNull(item) and "dead" or item.Name) .. " "
               end
             end
           end)");
    events.DisableGameObjAttachFunc = Eval<Qelua::LuaFunction>("recorder 'off'");
    events.EnableGameObjAttachFunc = Eval<Qelua::LuaFunction>("recorder 'on'");
    events.DestroyGameObjAttachFunc = Eval<Qelua::LuaFunction>("recorder 'gone'");
  }

  /// One tick after a quarter of a second, so that it always runs a pass.
  void Pass() {
    Step(1, 0.25F);
    CameraCullObjMgr::Instance().UpdateCull();
  }

  std::string TakeTrace() { return Eval<std::string>("(function() local all = trace; trace = ''; return all end)()"); }

  CameraCullObj& CullObjAt(float z, std::string_view fields = "") {
    GameObject& object = Spawn(fmt::format(R"({{"name": "Effect", "components": [{{"type": "CameraCullObj"{}}}]}})",
                                           fields.empty() ? "" : fmt::format(", {}", fields)));
    object.GetTransform().SetPosition({0, 0, z});
    return object.RequireComponent<CameraCullObj>();
  }

  EventDispatcher& events = NewWith<EventDispatcher>("Events");
};

TEST_F(CameraCullTest, ObjectsFarOffOrBehindTheCameraAreSwitchedOff) {
  const struct {
    float z;
    const char* fields;
    bool shown;
  } cases[] = {
      {-10 + 49.9F, "", true},
      {-10 + 50, "", false},
      {-20, "", false},                               // 10 behind
      {-20, R"("onlyCullDistance": true)", true},     // only the distance counts
      {-10 + 100, R"("cullDistance": 50000)", true},  // a distance whose square leaves the 32-bit range
      {-10 + 50001, R"("cullDistance": 50000)", false},
  };
  std::vector<CameraCullObj*> made;
  for (const auto& each : cases) {
    made.push_back(&CullObjAt(each.z, each.fields));
    EXPECT_FALSE(made.back()->GetGameObject().ActiveSelf());  // culled until a pass finds it near
  }
  Pass();
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->GetGameObject().ActiveSelf(), cases[i].shown) << cases[i].z << " " << cases[i].fields;
    EXPECT_EQ(made[i]->IsCulled(), !cases[i].shown);
  }
}

TEST_F(CameraCullTest, PassesRunAtMostFiveTimesASecond) {
  CameraCullObj& near = CullObjAt(0);
  Pass();
  EXPECT_TRUE(near.GetGameObject().ActiveSelf());

  near.GetTransform().SetPosition({0, 0, 100});
  Step(1, 0.1F);
  CameraCullObjMgr::Instance().UpdateCull();
  EXPECT_TRUE(near.GetGameObject().ActiveSelf());
  Step(1, 0.15F);
  CameraCullObjMgr::Instance().UpdateCull();
  EXPECT_FALSE(near.GetGameObject().ActiveSelf());

  CameraCullObjMgr::Instance().OnGameStop();  // a restart: what was registered is no longer looked at
  near.GetTransform().SetPosition({});
  Pass();
  EXPECT_FALSE(near.GetGameObject().ActiveSelf());
}

TEST_F(CameraCullTest, AnObjectThatRegistersDuringAPassJoinsAfterIt) {
  CameraCullObj& outer = CullObjAt(0);
  GameObject& inner = NewObject("Inner", &outer.GetTransform());
  inner.AddComponent<CameraCullObj>();  // created when the pass shows the outer one
  CameraCullObj& other = CullObjAt(1);
  Pass();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CameraCullObjMgr is updating!   Inner")));
  EXPECT_TRUE(outer.GetGameObject().ActiveSelf());
  EXPECT_TRUE(other.GetGameObject().ActiveSelf());
  EXPECT_FALSE(inner.ActiveSelf());
  Pass();
  EXPECT_TRUE(inner.ActiveSelf());

  Destroy(other.GetGameObject());
  Step();
  Pass();  // the destroyed one has left
  EXPECT_TRUE(CameraCullObjMgr::Instance().IsRegistered(outer));
}

TEST_F(CameraCullTest, CullingAnAttachPointSwitchesOnlyTheAttachAndTellsTheScripts) {
  GameObject& point = Spawn(R"({"name": "Torch", "components": [{"type": "GameObjectAttach", "asset": "fx:fire"},
                                                                  {"type": "CameraCullObj", "cullDistance": 20}]})");
  auto& attach = point.RequireComponent<GameObjectAttach>();
  EXPECT_TRUE(point.ActiveSelf());
  EXPECT_FALSE(attach.Enabled());
  Step(2);
  EXPECT_EQ(TakeTrace(), "off:Torch ");

  Pass();
  Step(2);
  EXPECT_TRUE(attach.Enabled());
  EXPECT_EQ(TakeTrace(), "on:Torch ");

  point.GetTransform().SetPosition({0, 0, 30});
  Pass();
  Step(2);
  EXPECT_TRUE(point.ActiveSelf());
  EXPECT_FALSE(attach.Enabled());
  EXPECT_EQ(TakeTrace(), "off:Torch ");
}

/// "Wisp" is a lit quad whose clip carries it from x = 0 by one unit a second.
constexpr std::string_view wisp = R"({"name": "Wisp", "components": [
    {"type": "CameraCullObj", "cullDistance": 20},
    {"type": "Animator", "controller": {"type": "AnimatorGraph", "layers": [{"states": [
      {"name": "drift", "loop": true,
       "clip": {"length": 4, "tracks": [{"path": "Glow", "property": "position", "keys": [[0, 0], [4, 4]]}]}}]}]}}],
  "children": [{"name": "Glow"}]})";

TEST_F(CameraCullTest, ACulledObjectStopsDrawingAndMovingAndComesBack) {
  GameObject& object = Spawn(wisp);
  Transform& glow = *object.GetTransform().Find("Glow");
  Quad(Glowing(Color::Green), {}, &glow);
  Pass();
  Step(30);
  EXPECT_THAT(Seen(glow.Position()), IsColor(Color::Green));
  const float drifted = glow.LocalPosition().x;
  EXPECT_GT(drifted, 0.4F);

  camera.GetTransform().SetPosition({0, 0, -30});
  Pass();
  const Bitmap gone = NextPicture();
  EXPECT_EQ(CountPixels(gone, IsColor(Color::Green)), 0);
  const float frozen = glow.LocalPosition().x;
  Step(30);
  EXPECT_EQ(glow.LocalPosition().x, frozen);

  camera.GetTransform().SetPosition({0, 0, -10});
  Pass();
  Step(30);
  EXPECT_THAT(Seen(glow.Position()), IsColor(Color::Green));
  EXPECT_NE(glow.LocalPosition().x, frozen);
}

/// An animator that starts idle with the default parameters; "status" 1 makes it run.
constexpr std::string_view runner = R"({"components": [{"type": "AnimatorCull"}], "children": [{"name": "Model",
  "components": [{"type": "Animator", "controller": {"type": "AnimatorGraph",
    "parameters": [["status", "Int"], ["pace", "Float", 1], ["hit", "Trigger"]],
    "layers": [{"states": [
        {"name": "idle", "loop": true, "clip": {"length": 1, "tracks": []}, "transitions": [
          {"to": "run", "when": [["status", "Equals", 1]]}]},
        {"name": "run", "loop": true, "clip": {"length": 1, "tracks": []}}]}]}}]}]})";

TEST_F(CameraCullTest, AShownActorsAnimatorStartsOverAsItWasRecorded) {
  GameObject& actor = Spawn(runner);
  auto& cull = actor.RequireComponent<AnimatorCull>();
  Animator& animator = *actor.GetComponentInChildren<Animator>();
  animator.SetInteger("status", 1);
  animator.SetFloat("pace", 3);
  Step(3);
  ASSERT_TRUE(animator.CurrentState(0).IsName("run"));

  cull.SetIsCulled(true);
  EXPECT_FALSE(animator.Enabled());
  cull.SetIsCulled(false);
  EXPECT_TRUE(animator.Enabled());
  EXPECT_TRUE(animator.CurrentState(0).IsName("idle"));
  EXPECT_EQ(animator.GetInteger("status"), 0);
  EXPECT_EQ(animator.GetFloat("pace"), 1);

  animator.SetEnabled(false);  // switched off by others: it stays off
  cull.SetIsCulled(true);
  cull.SetIsCulled(false);
  EXPECT_FALSE(animator.Enabled());

  GameObject& still = NewObject("Still");
  auto& nothing = still.AddComponent<AnimatorCull>();
  nothing.SetIsCulled(true);
  nothing.SetIsCulled(false);
  EXPECT_EQ(nothing.TryInitAnimator(), nullptr);
}

TEST_F(CameraCullTest, AnAttachPointReportsItsEnablingAfterItsDelayUnlessSwitchedOffMeanwhile) {
  GameObject& point = Spawn(R"({"name": "Point", "components": [{"type": "GameObjectAttach", "delayTime": 0.5}]})");
  auto& attach = point.RequireComponent<GameObjectAttach>();
  Advance(0.3F);
  EXPECT_EQ(TakeTrace(), "");
  Advance(0.3F);
  EXPECT_EQ(TakeTrace(), "on:Point ");

  // Enabled and disabled again within the delay: only the disabling is heard.
  attach.SetEnabled(false);
  attach.SetEnabled(true);
  attach.SetEnabled(false);
  Advance(0.7F);
  EXPECT_EQ(TakeTrace(), "off:Point off:Point ");

  attach.SetEnabled(true);
  attach.SetIsSceneOptimize(true, 1);
  Advance(0.7F);
  EXPECT_EQ(TakeTrace(), "off:Point ");
  EXPECT_TRUE(attach.IsSceneOptimize());
  attach.SetIsSceneOptimize(false, 1);
  Advance(0.7F);
  EXPECT_EQ(TakeTrace(), "on:Point ");

  Destroy(point);
  Step(2);
  EXPECT_EQ(TakeTrace(), "off:dead gone:id ");
}

TEST_F(CameraCullTest, TheLoadedEffectShowsThePinnedQualityLevel) {
  GameObject& point = NewObject("Point");
  auto& attach = point.AddComponent<GameObjectAttach>();
  GameObject& effect = Spawn(R"({"components": [{"type": "QualityControlActive", "controls": [
      {"Target": "@Sparks", "EnabledLevels": [false, true]}]}], "children": [{"name": "Sparks"}]})");
  const GameObject& sparks = effect.GetTransform().GetChild(0).GetGameObject();
  QualityConfig::SetQualityLevel(0);
  ASSERT_FALSE(sparks.ActiveSelf());

  SetGlobal("point", Ref<GameObjectAttach>(attach));
  SetGlobal("effect", Ref<GameObject>(effect));
  Run(R"(point:SetIsSceneOptimize(false, 1) point:OnLoadComplete(effect)
         point.BundleName = "fx" point.AssetName = "fire" point.delayTime = 2 point.IsSyncLayer = false)");
  EXPECT_TRUE(sparks.ActiveSelf());
  EXPECT_EQ(attach.Asset(), AssetID("fx", "fire"));
  EXPECT_EQ(attach.delayTime, 2);

  Run("point:SetIsSceneOptimize(false, -1) point:OnLoadComplete(effect) point:OnLoadComplete(nil)");
  EXPECT_FALSE(sparks.ActiveSelf());
}

}  // namespace
}  // namespace Halcyra
