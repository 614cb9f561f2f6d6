/*
 * Raises actor events by hand in a small test game and checks the sounds, dust and footprints that
 * follow. Each test builds its actors from JSON, sends an event through the actor's
 * AnimatorEventDispatcher and then steps frames until the result shows. The sound tests compare
 * two numbers: the controllers the audio manager holds, and the count ActorTriggerSound shares
 * between actors, which leaves the main role out.
 */
#include "actors/triggers/ActorTriggerSound.h"

#include <fmt/format.h>

#include <string>

#include "actors/AudioTest.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/effects/EffectControl.h"
#include "actors/shadows/Footprint.h"
#include "actors/triggers/ActorTriggers.h"
#include "assets/instances/GameObjectPool.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::HasSubstr;
using Testing::MixedLevel;

MATCHER_P(Near, expected, "") { return Vector3::Distance(arg, expected) < 1e-3F; }

constexpr int walkable = 9;

/// A game whose "sfx:hit" is a one-second tone and whose "sfx:print" is no sound at all.
class ActorTriggerSoundTest : public AudioTest {
 protected:
  ActorTriggerSoundTest() {
    Sources files;
    for (auto& [name, bytes] : Tones()) files["sfx/" + name] = bytes;
    files["sfx/hit.asset"] = R"({"type": "AudioItem", "subItems": [{"audioClip": "a.wav"}]})";
    files["sfx/print.asset"] = R"({"type": "Footprint"})";
    InstallGame(files);
    Layers::SetName(walkable, "Walkable");
  }

  /// An actor whose triggers carry these fields, with an actor controller whose main-role flag is `mainRole`, or
  /// without a controller when that is empty.
  ActorTriggers& NewActor(std::string_view triggers, std::string_view mainRole = "false") {
    // The text carries its own trailing comma, so the component list stays valid JSON with or
    // without a controller.
    const std::string controller =
        mainRole.empty() ? "" : fmt::format(R"({{"type": "ActorController", "isMainRole": {}}},)", mainRole);
    return Spawn(fmt::format(R"({{"name": "Actor", "components": [{{"type": "Animator"}}, {}
        {{"type": "ActorTriggers", {}}}], "children": [{{"name": "Foot", "position": [0, 0.5, 0.25]}}]}})",
                             controller, triggers))
        .RequireComponent<ActorTriggers>();
  }

  ActorTriggers& SoundActor(std::string_view mainRole, std::string_view asset = "sfx:hit") {
    return NewActor(fmt::format(R"("sounds": [{{"eventName": "hit", "audioAsset": "{}"}}])", asset), mainRole);
  }

  // An empty parameter and a default state go with the event, so a row can recognise it here by
  // its name alone.
  static void Raise(ActorTriggers& actor, const char* name) {
    actor.GetGameObject().RequireComponent<AnimatorEventDispatcher>().DispatchEvent(name, "", {});
  }

  static size_t Sounding() { return AudioManager::Instance().Controllers().size(); }
};

TEST_F(ActorTriggerSoundTest, TheMainRoleAlwaysSoundsAndOtherActorsAtMostTwoAtATime) {
  ActorTriggers& hero = SoundActor("true");
  for (int i = 0; i < 3; ++i) Raise(hero, "hit");
  ASSERT_TRUE(StepUntil([] { return Sounding() == 3; }));
  EXPECT_GT(MixedLevel(), 0.15);
  EXPECT_EQ(ActorTriggerSound::CurSoundCount(), 0);  // The main role's sounds are not counted.
  // 1.1 seconds outlast the one-second tone, so all three sounds must be gone.
  Advance(1.1F);
  ASSERT_EQ(Sounding(), 0);
  EXPECT_LT(MixedLevel(), 1e-4);

  ActorTriggers& foe = SoundActor("false");
  ActorTriggers& stranger = SoundActor("");  // Without a controller it is not the main role.
  // Each raise waits until its sound is counted, so that the two further raises below meet a limit
  // that is already full.
  Raise(foe, "hit");
  ASSERT_TRUE(StepUntil([] { return ActorTriggerSound::CurSoundCount() == 1; }));
  Raise(stranger, "hit");
  ASSERT_TRUE(StepUntil([] { return ActorTriggerSound::CurSoundCount() == 2; }));
  EXPECT_EQ(Sounding(), 2);
  Raise(foe, "hit");
  Raise(stranger, "hit");
  // A refused sound gives no sign, so ten frames pass in which a wrongly accepted one would show
  // up.
  Step(10);
  EXPECT_EQ(ActorTriggerSound::CurSoundCount(), 2);
  EXPECT_EQ(Sounding(), 2);
  // The limit of two is still used up, yet the main role sounds: two counted and one uncounted
  // make three.
  Raise(hero, "hit");
  ASSERT_TRUE(StepUntil([] { return Sounding() == 3; }));

  // Once they have finished, the count is free again.
  Advance(1.1F);
  EXPECT_EQ(ActorTriggerSound::CurSoundCount(), 0);
  EXPECT_EQ(Sounding(), 0);
  Raise(foe, "hit");
  ASSERT_TRUE(StepUntil([] { return ActorTriggerSound::CurSoundCount() == 1; }));
  EXPECT_GT(MixedLevel(), 0.15);
  const auto& sound = dynamic_cast<const PooledAudioController&>(*AudioManager::Instance().Controllers().at(0));
  EXPECT_EQ(sound.Source()->GetTransform().Position(), foe.GetTransform().Position());
}

TEST_F(ActorTriggerSoundTest, ASoundThatCannotPlaySaysWhyAndCountsNothing) {
  struct Case {
    const char* asset;
    const char* warning;
  };
  // The last two fail at different points: "sfx:missing" has no file among those of the fixture,
  // while "sfx:print" exists but is a Footprint and not an audio item.
  const Case cases[] = {
      {"", "Missing audio trigger's prefab."},
      {"sfx:missing", "Not correct audioAsset"},
      {"sfx:print", "Cannot convert audioAsset"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.asset);
    Raise(SoundActor("false", test.asset), "hit");
    ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
    EXPECT_THAT(warnings.back(), HasSubstr(test.warning));
    Step(5);
    // A failed sound must not keep one of the two places, or other actors would fall silent after
    // two failures.
    EXPECT_EQ(ActorTriggerSound::CurSoundCount(), 0);
    EXPECT_EQ(Sounding(), 0);
    // StepUntil waits for the first warning, so one left over would satisfy the next case before
    // its own arrives.
    warnings.clear();
    TakeErrors();
  }
}

TEST_F(ActorTriggerSoundTest, AFootstepSoundsAndRaisesDustAtTheFootAndPrintsOnlyOnWalkableGround) {
  // Each slab is 0.2 thick and centred at y -0.1, so its top lies at y 0. They cover x from -3 to
  // -1 and from 1 to 3, and only the first is on the walkable layer.
  for (const auto& [x, layer] : {std::pair(-2.0F, walkable), {2.0F, 0}}) {
    GameObject& ground = NewObject("Ground");
    ground.GetTransform().SetPosition({x, -0.1F, 0});
    ground.GetTransform().SetLocalScale({2, 0.2F, 2});
    ground.AddComponent<BoxCollider>();
    ground.SetLayer(layer);
  }
  const Ref<Footprint> print = DataAsset::CreateInstance<Footprint>();
  print->material = Material::New(Shader::Find("Halcyra/Footprint"));
  Provide("print", print);
  Provide("dust", Ref(Template(R"({"name": "Dust", "components": [
      {"type": "EffectControl", "duration": 0.25, "fadeout": 0}]})")
                          .RequireComponent<EffectControl>()));
  ActorTriggers& hero = NewActor(R"("footsteps": [{"eventName": "step", "footNode": "@Foot", "footprint": "print",
      "footsetpDust": "dust", "audioAsset": "sfx:hit"}])");
  hero.GetTransform().SetPosition({-2, 0, 0});
  Step();

  Raise(hero, "step");
  // The actor's (-2, 0, 0) plus the foot's local (0, 0.5, 0.25).
  const Vector3 foot(-2, 0.5F, 0.25F);
  ASSERT_TRUE(StepUntil([] { return Sounding() == 1; }));
  const auto& sound = dynamic_cast<const PooledAudioController&>(*AudioManager::Instance().Controllers().at(0));
  EXPECT_THAT(sound.Source()->GetTransform().Position(), Near(foot));
  const Ref<GameObject> dust = GameObject::Find("Dust(Clone)");
  ASSERT_TRUE(dust && dust->ActiveInHierarchy());
  EXPECT_THAT(dust->GetTransform().Position(), Near(foot));
  EXPECT_EQ(dust->RequireComponent<EffectControl>().State(), EffectControl::PlayState::Playing);
  const FootprintMesh* ring = FootprintManager::Instance().MeshOf(print->material);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->FootprintIndex(), 1);
  // Its corners lie around the point below the foot, on top of the ground.
  Vector3 centre;
  // The first print owns the first four vertices, and a quarter of each adds up to their centre.
  for (int corner = 0; corner < 4; ++corner) centre += ring->Mesh()->Vertices().at(corner) / 4;
  EXPECT_NEAR(centre.x, -2, 1e-3);
  EXPECT_NEAR(centre.z, 0.25, 1e-3);
  // The height counts from the slab's top at 0, not from the foot at 0.5.
  EXPECT_NEAR(centre.y, print->groundOffset, 1e-3);

  // Over other ground: sound and dust, but no footprint.
  AudioManager::StopAll();
  // The first dust lasts 0.25 seconds and has to be back in the pool before the next step, or the
  // spawn count below would be 2.
  Step(30);
  hero.GetTransform().SetPosition({2, 0, 0});
  Step();
  Raise(hero, "step");
  ASSERT_TRUE(StepUntil([] { return Sounding() == 1; }));
  EXPECT_EQ(ring->FootprintIndex(), 1);
  EXPECT_EQ(GameObjectPool::Instance().SpawnCount(), 1);  // The dust of this step; the first has gone back.
  Step(30);
  EXPECT_EQ(GameObjectPool::Instance().SpawnCount(), 0);
}

}  // namespace
}  // namespace Halcyra
