/*
 * Plays one two-second sequence in quarter-second steps and reads back what its tracks did to two
 * child objects. The fixture spawns the player already set to play on enable, so the first step of
 * a test brings it to 0.25. The tests then vary what happens at the end, which object a track
 * drives and whether its group is muted.
 */
#include "engine/sequence/SequencePlayer.h"

#include "support/EngineTest.h"

namespace Vell {
namespace {

// The hero track moves x from 0 to 4 during the first second, then blends over half a second into
// a clip that holds 8. The torch is active from 0.5 to 1.
class SequencePlayerTest : public Testing::EngineTest {
 protected:
  // The name must be that of an existing child, as the result of Find is used unchecked.
  GameObject& Child(std::string_view name) { return player.GetTransform().Find(name)->GetGameObject(); }
  float X() { return Child("Stand-in").GetTransform().LocalPosition().x; }
  // A quarter is exact in binary, so the summed times carry no rounding error.
  void Quarters(int count) { Step(count, 0.25f); }

  /// The stand-in's own animator would hold it at -1.
  SequencePlayer& player = Spawn(R"({
    "children": [{"name": "Torch"}, {"name": "Stand-in", "components": [{"type": "Animator", "controller": {
      "type": "AnimatorGraph",
      "layers": [{"states": [{"name": "a", "clip": {"tracks": [{"property": "position", "keys": [[0, -1]]}]}}]}]}}]}],
    "components": [{"type": "SequencePlayer", "playOnEnable": true, "bindings": {"hero": "@Stand-in", "torch": "@Torch"},
      "sequence": {"tracks": [
        {"name": "cast", "kind": "Group", "tracks": [{"name": "hero", "spans": [
          {"clip": {"tracks": [{"property": "position", "keys": [[0, 0], [1, 4]]}]}},
          {"start": 1, "duration": 1, "blendIn": 0.5, "clip": {"tracks": [{"property": "position", "keys": [[0, 8]]}]}}]}]},
        {"name": "torch", "kind": "Activation", "spans": [[0.5, 0.5]]}]}}]})")
                               .RequireComponent<SequencePlayer>();
};

TEST_F(SequencePlayerTest, PlaysItsTracksOverAnimatorsAndStopsAtTheEnd) {
  int stops = 0;
  player.stopped.Add([&](SequencePlayer&) { ++stops; });
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FALSE(Child("Torch").ActiveSelf());
  Quarters(1);
  EXPECT_TRUE(Child("Torch").ActiveSelf());
  // At 1.25 the blend is half done: halfway between 4 and 8 is 6.
  Quarters(3);
  EXPECT_FLOAT_EQ(X(), 6);
  EXPECT_FALSE(Child("Torch").ActiveSelf());
  // Nine quarters make 2.25, past the end at 2. The player lets go, and the animator's -1 shows
  // again.
  Quarters(4);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(stops, 1);
  EXPECT_FLOAT_EQ(X(), -1);
}

TEST_F(SequencePlayerTest, HoldsAtItsEndStillPlayingOrLoops) {
  player.SetAtEnd(SequenceEnd::Hold);
  Quarters(10);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Time(), 2);
  player.SetAtEnd(SequenceEnd::Loop);
  // Looping from the held time 2, a quarter more wraps to 0.25, where x is 1.
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(SequencePlayerTest, ATrackTakesAnotherObjectAndIsMutedWithItsGroup) {
  GameObject& hero = NewObject("Hero");
  Quarters(1);
  player.SetBinding(player.GetSequence()->Outputs()[0]->name, hero);
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), -1);
  player.GetSequence()->AllTracks()[0]->muted = true;
  // At 0.75 the track would give 3. The hero stays at 2 because muting the group silences the
  // track inside it.
  Quarters(1);
  EXPECT_FLOAT_EQ(hero.GetTransform().LocalPosition().x, 2);
}

}  // namespace
}  // namespace Vell
