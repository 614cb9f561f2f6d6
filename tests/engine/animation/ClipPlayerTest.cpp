/*
 * Plays short clips on a ClipPlayer built from JSON and compares what they write to the transform,
 * light, material and child object with values at quarter-second steps. Playing wraps a list of
 * tracks into an object with those components, and Path steps the engine while sampling x.
 * Malformed tracks must fail already while the object is being built.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Error.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ClipPlayerTest : public Testing::EngineTest {
 protected:
  // The text goes through fmt, so literal braces are doubled and the single pair {} takes the
  // tracks.
  ClipPlayer& Playing(std::string_view tracks) {
    return Spawn(fmt::format(R"({{"children": [{{"name": "Glow"}}], "components": [{{"type": "Light"}},
      {{"type": "MeshRenderer"}}, {{"type": "ClipPlayer", "clip": {{"name": "Main", "tracks": [{}]}}}}]}})",
                             tracks))
        .RequireComponent<ClipPlayer>();
  }

  std::vector<float> Path(const ClipPlayer& player, int frames) {
    std::vector<float> path;
    for (int i = 0; i < frames; ++i) {
      Step(1, 0.25f);
      path.push_back(player.GetTransform().LocalPosition().x);
    }
    return path;
  }

  static constexpr std::string_view slide = R"({"property": "position", "keys": [[0, 0], [0.5, 2]]})";
};

TEST_F(ClipPlayerTest, EachWrapEndsTheClipItsOwnWay) {
  struct Case {
    ClipWrap wrap;
    std::vector<float> path;
    bool goesOn;
  };
  // The clip ends at 0.5, the second sample. Once and Hold both stay at 2 and differ only in
  // IsPlaying, Loop is already back at 0 there, and PingPong shows 2 before it turns round.
  for (const Case& each : {Case{ClipWrap::Once, {1, 2, 2, 2}, false}, Case{ClipWrap::Hold, {1, 2, 2, 2}, true},
                           Case{ClipWrap::Loop, {1, 0, 1, 0}, true}, Case{ClipWrap::PingPong, {1, 2, 1, 0}, true}}) {
    ClipPlayer& player = Playing(slide);
    player.FindState("Main")->SetWrap(each.wrap);
    EXPECT_EQ(Path(player, 4), each.path);
    EXPECT_EQ(player.IsPlaying(), each.goesOn);
  }
}

TEST_F(ClipPlayerTest, EnablingRestartsAndKeepsTheSpeed) {
  ClipPlayer& player = Playing(slide);
  player.FindState()->SetSpeed(0.5f);
  EXPECT_THAT(Path(player, 2), ElementsAre(0.5f, 1));
  player.SetEnabled(false);
  player.SetEnabled(true);
  // The time starts again at 0 while the state's speed of 0.5 remains, so the first sample is 0.5
  // again and not 1.5.
  EXPECT_THAT(Path(player, 1), ElementsAre(0.5f));
  EXPECT_FALSE(player.Play("Other"));
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsIntoAnotherClip) {
  ClipPlayer& player = Playing(R"({"property": "position", "keys": [[0, 0], [9, 0]]})");
  // The second player only supplies its clip, which gets the name Far here. Both clips hold a
  // constant for 9 seconds, so neither ends and x shows the fade weight alone: 0.25 / 0.5 * 8 = 4.
  player.AddClip(Playing(R"({"property": "position", "keys": [[0, 8], [9, 8]]})").Clip(), "Far");
  player.CrossFade("Far", 0.5f);
  EXPECT_THAT(Path(player, 3), ElementsAre(4, 8, 8));
  EXPECT_FALSE(player.FindState("Main")->IsPlaying());
}

TEST_F(ClipPlayerTest, TracksMoveAnglesPropertiesAndActivity) {
  ClipPlayer& player = Playing(R"(
    {"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]},
    {"property": "scale", "interpolation": "Cubic", "keys": [[0, 0], [1, 32]]},
    {"property": "Light.Intensity", "keys": [[0, 0], [1, 8]]},
    {"property": "Light.Color", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]},
    {"property": "material._Cutoff", "keys": [[0, 0], [1, 2]]},
    {"path": "Glow", "property": "active", "interpolation": "Step", "keys": [[0, true], [0.2, false]]},
    {"path": "Missing", "property": "scale", "keys": [[0, 0]]},
    {"property": "Light.Name", "keys": [[0, 0]]})");
  Step(1, 0.25f);
  // A quarter of 360 degrees turns forward to +x. The keys are blended as angles; as quaternions,
  // 0 and 360 are the same rotation and nothing would turn.
  EXPECT_NEAR(player.GetTransform().Forward().x, 1, 1e-5f);
  // Cubic eases between the keys: (3 * 0.25² - 2 * 0.25³) * 32 = 5, where a linear track would
  // give 8. The single number applies to y too.
  EXPECT_FLOAT_EQ(player.GetTransform().LocalScale().y, 5);
  EXPECT_FLOAT_EQ(player.RequireComponent<Light>().Intensity(), 2);
  EXPECT_EQ(player.RequireComponent<Light>().GetColor(), Color(0.25f, 0, 0));
  EXPECT_FLOAT_EQ(player.RequireComponent<Renderer>().Properties().GetFloat("_Cutoff"), 0.5f);
  EXPECT_FALSE(player.GetTransform().Find("Glow")->GetGameObject().ActiveSelf());
  // The track with the missing path is skipped without an error; only the unknown property of the
  // light reports one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Name\"")));
}

TEST_F(ClipPlayerTest, AMalformedTrackIsRefused) {
  // In turn: no keys, an unknown property, and key times that run backwards.
  for (const char* track : {R"({"property": "position", "keys": []})", R"({"property": "size", "keys": [[0, 1]]})",
                            R"({"property": "scale", "keys": [[1, 0], [0, 0]]})"}) {
    EXPECT_THROW(Playing(track), Error) << track;
  }
}

}  // namespace
}  // namespace Vell
