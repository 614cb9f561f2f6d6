#include "engine/graphics/Mesh.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/PictureTest.h"
#include "scene/camera/CameraFadeInAndOut.h"
#include "scene/cutscenes/CGCameraFog.h"
#include "scene/cutscenes/CGController.h"
#include "scene/cutscenes/CGNext.h"

namespace Halcyra {
namespace {

using namespace Testing;

/// A cutscene of two seconds: the "hero" track walks its stand-in from x 0 to 4, a "guard" track holds another at
/// z 3, and the activation track "flare" shows a glowing quad at the origin from 0.5 to 1 second.
class CutsceneTest : public PictureTest {
 protected:
  CutsceneTest() {
    Provide("flareGlow", Glowing({1, 0.5F, 0, 1}));
    Provide("quad", PrimitiveMesh(Primitive::Quad));
  }

  GameObject& Cutscene(std::string_view controller = "") {
    return Spawn(fmt::format(R"({{"name": "Opening", "components": [
      {{"type": "SequencePlayer", "bindings": {{"hero": "@Stand-in", "guard": "@Guard-in", "flare": "@Flare"}},
        "sequence": {{"tracks": [
          {{"name": "cast", "kind": "Group", "tracks": [
            {{"name": "hero", "spans": [{{"clip": {{"tracks": [{{"property": "position", "keys": [[0, 0], [2, 4]]}}]}}}}]}},
            {{"name": "guard", "spans": [{{"clip": {{"tracks": [{{"property": "position", "keys": [[0, [0, 0, 3]]]}}]}}}}]}}]}},
          {{"name": "flare", "kind": "Activation", "spans": [[0.5, 0.5]]}}]}}}},
      {{"type": "CGController"{}}}],
      "children": [
        {{"name": "Stand-in", "children": [{{"name": "Head"}}]}},
        {{"name": "Guard-in", "components": [{{"type": "AttachTransform", "target": "@Flare", "offset": [0, 1, 0]}}]}},
        {{"name": "Flare", "active": false, "components": [{{"type": "MeshFilter", "mesh": "quad"}},
          {{"type": "MeshRenderer", "materials": ["flareGlow"]}}]}},
        {{"name": "Option0", "components": [{{"type": "Vell.UI.Button"}}]}},
        {{"name": "Option1", "components": [{{"type": "Vell.UI.Button"}}]}},
        {{"name": "Option2", "components": [{{"type": "Vell.UI.Button"}}]}},
        {{"name": "SkipButton", "components": [{{"type": "Vell.UI.Button"}}]}},
        {{"name": "Halo", "components": [{{"type": "AttachTransform", "target": "@Stand-in/Head"}}]}}]}})",
                             controller));
  }

  /// An actor with level-of-detail switching and a head.
  static GameObject& Actor(std::string name) {
    GameObject& actor = NewObject(std::move(name));
    actor.AddComponent<LodGroup>();
    NewWith<SkinnedMeshRenderer>("Body_LOD1", &actor.GetTransform());
    NewObject("Head", &actor.GetTransform()).GetTransform().SetLocalPosition({0, 2, 0});
    return actor;
  }

  // True only with both the group and the skinned renderer enabled, so a false result does not
  // tell which one is off.
  static bool LodOn(GameObject& actor) {
    return actor.RequireComponent<LodGroup>().Enabled() &&
           actor.GetComponentInChildren<SkinnedMeshRenderer>(true)->Enabled();
  }

  // The name has to match a child, since the result of the search is used unchecked.
  static GameObject& Child(GameObject& root, std::string_view name) {
    return root.GetTransform().Find(name)->GetGameObject();
  }

  void Quarters(int count) { Step(count, 0.25F); }
  bool FlareSeen() { return Seen().r > 0.5F; }
};

// Runs one showing and then a second, for which the hero is cast again because the end empties the
// cast. The callback replaces itself while it runs, so the counter tells the two apart: 1, then 1
// + 100.
TEST_F(CutsceneTest, ScriptsCastAnActorThatWalksTheTrackWhileTheFlareShowsOnCueAndHearOnceOfItsEnd) {
  GameObject& cutscene = Cutscene();
  GameObject& hero = Actor("Hero");
  SetGlobal("cg", Ref<CGController>(cutscene.RequireComponent<CGController>()));
  SetGlobal("hero", Ref<GameObject>(hero));
  Run(R"(ends = 0
         assert(cg:AddActor(hero, 'hero'))
         cg:SetPlayEndCallback(function()
           ends = ends + 1
           -- Set for the next showing, and kept.
           cg:SetPlayEndCallback(function() ends = ends + 100 end)
         end)
         cg:Play())");
  Quarters(1);
  EXPECT_FALSE(FlareSeen());
  Quarters(2);
  EXPECT_NEAR(hero.GetTransform().Position().x, 1.5F, 1e-4F);
  EXPECT_FALSE(Child(cutscene, "Stand-in").ActiveSelf());
  EXPECT_TRUE(FlareSeen());
  EXPECT_FALSE(LodOn(hero));
  Quarters(3);
  EXPECT_FALSE(FlareSeen());
  Quarters(4);
  EXPECT_EQ(Eval<int>("ends"), 1);
  // Another second shows that the replacement does not run for the showing that set it, which
  // would make 101.
  Quarters(4);
  EXPECT_EQ(Eval<int>("ends"), 1);
  EXPECT_TRUE(hero.ActiveSelf());
  EXPECT_TRUE(LodOn(hero));
  EXPECT_TRUE(cutscene.RequireComponent<CGController>().Cast().empty());

  // Played again, the callback the first one left runs.
  Run("assert(cg:AddActor(hero, 'hero')) cg:Play()");
  Quarters(10);
  EXPECT_EQ(Eval<int>("ends"), 101);
}

// A refused cast must change nothing on either side. The three refusals are an unknown name, a
// group track and a null actor.
TEST_F(CutsceneTest, CastingFailsWithoutAnOutputOfThatNameAndLeavesTheStandInShown) {
  GameObject& cutscene = Cutscene();
  auto& controller = cutscene.RequireComponent<CGController>();
  GameObject& hero = Actor("Hero");
  EXPECT_FALSE(controller.AddActor(hero, "nobody"));
  EXPECT_FALSE(controller.AddActor(hero, "cast")) << "a group is no output";
  EXPECT_FALSE(controller.AddActor(nullptr, "hero"));
  EXPECT_TRUE(Child(cutscene, "Stand-in").ActiveSelf());
  EXPECT_TRUE(controller.Cast().empty());
  EXPECT_TRUE(LodOn(hero));

  // An output that is no animation track casts the actor without binding it or hiding what the output shows.
  EXPECT_TRUE(controller.AddActor(hero, "flare"));
  EXPECT_EQ(controller.GetPlayableDirector()->GetBinding("flare"), Ref<GameObject>(Child(cutscene, "Flare")));
  EXPECT_FALSE(Child(cutscene, "Flare").ActiveSelf()) << "the activation track still decides";
  EXPECT_EQ(controller.Cast().size(), 1U);
  EXPECT_FALSE(LodOn(hero));
  controller.Stop();
  EXPECT_TRUE(LodOn(hero));

  // Without a SequencePlayer the cast is refused, and Play, Skip, Stop and a frame only have to
  // pass without throwing.
  GameObject& bare = Spawn(R"({"components": [{"type": "CGController"}]})");
  auto& lone = bare.RequireComponent<CGController>();
  EXPECT_FALSE(lone.AddActor(hero, "hero"));
  lone.Play();
  lone.Skip();
  lone.Stop();
  Step();
}

// The button is pressed before a single frame has passed since Play. The end has to run within the
// press itself, and the three frames after it must not run the callback again.
TEST_F(CutsceneTest, SkippingOnTheFirstFrameUndoesTheCastAndCallsBackOnce) {
  GameObject& cutscene = Cutscene(R"(, "skinBtn": "@SkipButton", "roleEffcts": ["@Halo:AttachTransform"])");
  auto& controller = cutscene.RequireComponent<CGController>();
  GameObject& hero = Actor("Hero");
  GameObject& guard = Actor("Guard");
  ASSERT_TRUE(controller.AddActor(hero, "hero"));
  // The halo follows the hero's own head, and the guard takes its stand-in's attachment.
  EXPECT_EQ(Child(cutscene, "Halo").RequireComponent<AttachTransform>().target,
            Ref<Transform>(*hero.GetTransform().Find("Head")));
  ASSERT_TRUE(controller.AddActor(guard, "guard"));
  ASSERT_NE(guard.GetComponent<AttachTransform>(), nullptr);
  EXPECT_EQ(guard.GetComponent<AttachTransform>()->offset, Vector3(0, 1, 0));
  EXPECT_EQ(hero.GetComponent<AttachTransform>(), nullptr);

  int ends = 0;
  controller.SetPlayEndCallback([&] { ++ends; });
  controller.Play();
  Child(cutscene, "SkipButton").RequireComponent<UI::Button>().Press();
  EXPECT_EQ(ends, 1);
  Step(3);
  EXPECT_EQ(ends, 1);
  for (GameObject* actor : {&hero, &guard}) {
    EXPECT_TRUE(actor->ActiveSelf());
    EXPECT_EQ(actor->GetComponent<AttachTransform>(), nullptr);
    EXPECT_TRUE(LodOn(*actor));
  }
  EXPECT_TRUE(controller.Cast().empty());
  EXPECT_FALSE(controller.GetPlayableDirector()->IsPlaying());
}

// Goes through the four pairs of skip or stop, with or without a new callback before the next
// frame. Skip runs the callback at once, while Stop drops it unrun, so the count starts at 1 or 0.
TEST_F(CutsceneTest, StopAndSkipEndOnceAndTheNextFrameCallsOnlyACallbackSetInBetween) {
  for (const bool skip : {false, true}) {
    for (const bool setInBetween : {false, true}) {
      const std::string context = fmt::format("skip {} set {}", skip, setInBetween);
      GameObject& cutscene = Cutscene();
      auto& controller = cutscene.RequireComponent<CGController>();
      GameObject& hero = Actor("Hero");
      int ends = 0;
      controller.SetPlayEndCallback([&] { ++ends; });
      controller.AddActor(hero, "hero");
      controller.Play();
      Quarters(2);
      skip ? controller.Skip() : controller.Stop();
      EXPECT_EQ(ends, skip ? 1 : 0) << context;
      EXPECT_TRUE(controller.Cast().empty()) << context;
      EXPECT_TRUE(LodOn(hero)) << context;
      // The watch of the next frame still sees a player that has just ended, and runs the end step once more.
      if (setInBetween) controller.SetPlayEndCallback([&] { ends += 10; });
      Quarters(1);
      // Skip with a new callback gives 1 + 10 = 11, and Stop without one stays at 0. The callback
      // set before Play adds nothing here, since ending has already let go of it.
      const int afterWatch = (skip ? 1 : 0) + (setInBetween ? 10 : 0);
      EXPECT_EQ(ends, afterWatch) << context;
      // A callback set after that waits for its own showing.
      controller.SetPlayEndCallback([&] { ends += 100; });
      Quarters(2);
      EXPECT_EQ(ends, afterWatch) << context;
      controller.Play();
      Quarters(10);
      EXPECT_EQ(ends, afterWatch + 100) << context;
      Destroy(cutscene);
      Destroy(hero);
      Step();
    }
  }
}

// Buttons are addressed by their place in "operaBtns", counted from 0. An index with no button,
// such as -1, or 2 in a list of two, is passed over.
TEST_F(CutsceneTest, OptionButtonsCallBackWithTheirIndexUntilTheCastIsCleared) {
  GameObject& two = Cutscene(R"(, "operaBtns": ["@Option0", "@Option1"])");
  GameObject& three = Cutscene(R"(, "operaBtns": ["@Option0", "@Option1", "@Option2"])");
  Run("clicked = {}");
  const auto clicked = [&] { return Eval<std::string>("table.concat(clicked, ',')"); };
  const auto connect = [&](GameObject& cutscene) {
    SetGlobal("cg", Ref<CGController>(cutscene.RequireComponent<CGController>()));
    Run("cg:SetOperaBtnCallback(2, function(i) clicked[#clicked + 1] = i end)");
    Run("cg:SetOperaBtnCallback(-1, function(i) clicked[#clicked + 1] = i end)");
    Child(cutscene, "Option2").RequireComponent<UI::Button>().Press();
  };
  connect(two);
  EXPECT_EQ(clicked(), "");
  connect(three);
  EXPECT_EQ(clicked(), "2");

  auto& controller = three.RequireComponent<CGController>();
  controller.AddActor(Actor("Hero"), "hero");
  controller.Stop();
  // The global still holds the controller whose Stop cleared the cast, so a callback set now is
  // not reached by the button.
  Run("cg:SetOperaBtnCallback(0, function(i) clicked[#clicked + 1] = i end)");
  Child(three, "Option0").RequireComponent<UI::Button>().Press();
  EXPECT_EQ(clicked(), "2");
}

// Mutes tracks by name, both inside the "cast" group and at the top level. At 0.75 s the flare's
// span is open, yet its object stays hidden.
TEST_F(CutsceneTest, MutedTracksAtAnyDepthLeaveTheirObjectsAlone) {
  GameObject& cutscene = Cutscene();
  auto& controller = cutscene.RequireComponent<CGController>();
  GameObject& hero = Actor("Hero");
  controller.AddActor(hero, "hero");
  controller.SetTrackMute("hero", true);
  controller.SetTrackMute("guard", true);
  controller.SetTrackMute("flare", true);
  controller.Play();
  Quarters(3);
  EXPECT_EQ(hero.GetTransform().Position().x, 0);
  EXPECT_FALSE(Child(cutscene, "Flare").ActiveSelf());
  controller.SetTrackMute("cast", false);
  controller.SetTrackMute("hero", false);
  Quarters(1);
  EXPECT_NEAR(hero.GetTransform().Position().x, 2, 1e-4F);
  EXPECT_EQ(Child(cutscene, "Guard-in").GetTransform().Position().z, 0);
}

// A target turned by 90 degrees about y has its z axis along world x, so an offset of 2 on z lands
// at 1 + 2 = 3 on x. The two turns add up to 180 degrees, which faces -z.
TEST_F(CutsceneTest, AttachmentsFollowTheirTargetInItsAxes) {
  GameObject& target = NewObject("Target");
  target.GetTransform().SetPosition({1, 0, 0});
  target.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  auto& attach = NewWith<AttachTransform>("Effect");
  attach.target = target.GetTransform();
  attach.offset = {0, 0, 2};
  attach.rotation = {0, 90, 0};
  Step();
  const auto near = [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-4F; };
  EXPECT_TRUE(near(attach.GetTransform().Position(), {3, 0, 0}));
  EXPECT_TRUE(near(attach.GetTransform().Forward(), {0, 0, -1}));
  attach.notChangeRotation = true;
  attach.GetTransform().SetRotation(Quaternion::Identity);
  Step();
  EXPECT_TRUE(near(attach.GetTransform().Forward(), {0, 0, 1}));
}

TEST_F(CutsceneTest, TheNextSequenceStartsOnlyWhenTheCurrentOneReachesItsEndStillPlaying) {
  GameObject& first = Cutscene();
  GameObject& second = Cutscene();
  auto& current = first.RequireComponent<SequencePlayer>();
  auto& next = second.RequireComponent<SequencePlayer>();
  auto& chain = NewWith<CGNext>("Chain");
  chain.current = current;
  chain.next = next;
  current.Play();
  Quarters(10);
  EXPECT_FALSE(next.IsPlaying());  // It stopped by itself before it could be seen at its end.
  current.SetAtEnd(SequenceEnd::Hold);
  current.Play();
  // Held at its end, the first player still counts as playing when the chain looks, so the second
  // starts. It starts at about 2 s, and so is still within its own two seconds at 2.5 s.
  Quarters(10);
  EXPECT_FALSE(current.IsPlaying());
  EXPECT_TRUE(next.IsPlaying());
}

// The fade starts somewhere between 0.75 and 1.25 s into the two seconds. The controller's request
// is cleared once it has started, which keeps it from starting again.
TEST_F(CutsceneTest, TheFadeStartsOnceAsItsTimeIsLeftAndClearsAfterTheEnd) {
  GameObject& screen = Spawn(R"({"components": [{"type": "Camera"}, {"type": "CameraFadeInAndOut"}]})");
  screen.RequireComponent<Camera>().CopyFrom(camera);
  screen.RequireComponent<Camera>().SetDepth(1);
  auto& fade = screen.RequireComponent<CameraFadeInAndOut>();
  auto& controller = Cutscene(R"(, "needFadeOut": true)").RequireComponent<CGController>();
  controller.Play();
  Quarters(3);
  EXPECT_FALSE(fade.IsFading());
  Quarters(2);
  EXPECT_TRUE(fade.IsFading());
  EXPECT_FALSE(controller.NeedFadeOut());
  // At 2 s the sequence is over while the fade is still under way. By 3.25 s its value rests at 1
  // and the component has switched itself off.
  Quarters(3);
  EXPECT_FALSE(controller.GetPlayableDirector()->IsPlaying());
  EXPECT_LT(fade.fadeProcess, 0.3F);
  Quarters(5);
  EXPECT_FALSE(fade.IsFading());
  EXPECT_FALSE(fade.Enabled());
  EXPECT_EQ(fade.fadeProcess, 1);
}

// No frame is stepped here: enabling and disabling the component swap the scene's fog at once. The
// scene's values differ from the component's, so a checked field that was not restored would show.
TEST_F(CutsceneTest, CameraFogIsTheSceneFogOnlyWhileEnabled) {
  RenderSettings& scene = RenderSettings::Current();
  scene.fogColor = {0.1F, 0.2F, 0.3F, 1};
  scene.fogMode = FogMode::Exponential;
  scene.fogStart = 4;
  scene.fogEnd = 40;
  GameObject& object =
      Spawn(R"({"components": [{"type": "CGCameraFog", "color": [1, 0, 0, 1], "start": 2, "end": 9}]})");
  EXPECT_EQ(scene.fogColor, Color(1, 0, 0, 1));
  EXPECT_EQ(scene.fogMode, FogMode::Linear);
  EXPECT_EQ(scene.fogEnd, 9);
  object.RequireComponent<CGCameraFog>().SetEnabled(false);
  EXPECT_EQ(scene.fogColor, Color(0.1F, 0.2F, 0.3F, 1));
  EXPECT_EQ(scene.fogMode, FogMode::Exponential);
  EXPECT_EQ(scene.fogStart, 4);
  EXPECT_EQ(scene.fogEnd, 40);
}

}  // namespace
}  // namespace Halcyra
