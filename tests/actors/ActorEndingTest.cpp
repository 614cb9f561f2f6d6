/*
 * Removes an actor at successive frames of an action and checks that the game is left as it was.
 * For a row of the action table, the test spawns an actor from the pool, starts the action, steps
 * some frames, frees or destroys the actor, then steps on so that leftovers have time to end. The
 * fixture supplies the pool, the template, the jump's curve and the checks. Those checks read
 * state shared by the whole game, such as the time scale and the pool's count, so a leak from one
 * run can also show in later ones.
 */
#include <functional>
#include <string>

#include "actors/AudioTest.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/effects/EffectControl.h"
#include "actors/movement/ActorQingGong.h"
#include "actors/movement/MoveableObject.h"
#include "actors/render/ActorRender.h"
#include "actors/triggers/ActorTriggerSceneFade.h"
#include "actors/triggers/ActorTriggers.h"
#include "assets/instances/GameObjectPool.h"
#include "core/Register.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "scene/Register.h"
#include "scene/materials/MaterialMgr.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// An actor whose "hit" event spawns a pooled effect, freezes the game and tints the scene.
constexpr std::string_view actorJson = R"({"name": "Actor", "components": [{"type": "Animator"},
  {"type": "ActorTriggers",
   "effects": [{"eventName": "hit", "effectAsset": "fx:spark"}],
   "halts": [{"eventName": "hit", "haltTime": 0.25, "slowDown": 0}],
   "sceneFades": [{"eventName": "hit", "color": [1, 0, 0, 1], "fadeIn": 0.25, "hold": 0.25, "fadeOut": 0.25}]},
  {"type": "MoveableObject"}]})";

class ActorEndingTest : public AudioTest {
 protected:
  // A power of two is exact in a float, so sums of frames carry no rounding: 4 ticks are exactly
  // 0.25.
  static constexpr float tick = 1.0F / 16;
  static constexpr int walkable = 8;

  ActorEndingTest() {
    RegisterCore();
    RegisterScene();
    RegisterActors();
    Layers::SetName(walkable, "Walkable");
    // Solid ground for jumps, its top at 0.
    auto& ground = NewWith<BoxCollider>("Ground");
    ground.GetTransform().SetPosition({0, -0.5F, 0});
    ground.SetSize({40, 1, 40});
    ground.GetGameObject().SetLayer(walkable);
    jump->enableVerticalCurve = true;
    // The curve falls evenly from 6 to -6 and crosses zero at 0.5, where the jump turns from
    // rising to falling.
    jump->verticalCurve = AnimationCurve::Linear(0, 6, 1, -6);
    // The template's fx:spark is this prefab. Its 0.5 and 0.25 seconds are 8 and 4 frames at
    // `tick`.
    InstallGame(
        {{"fx/spark.prefab", R"({"components": [{"type": "EffectControl", "duration": 0.5, "fadeout": 0.25}]})"}});
  }

  // The time scale is static and outlives the fixture, so a test that ends during a halt must not
  // hand a frozen game to the next one.
  ~ActorEndingTest() override { Time::SetTimeScale(1); }

  /// An actor from the pool, with one renderer that its look works on.
  GameObject& NewActor() {
    GameObject& actor = *pool.Spawn(prefab);
    // The pool can hand back an actor from an earlier run that already has its look and its quad,
    // and a second set must not be added.
    if (!actor.GetComponent<ActorRender>()) {
      GameObject& body = CreatePrimitive(Primitive::Quad, Material::New(Shader::Find("Halcyra/Actor")));
      body.GetTransform().SetParent(&actor.GetTransform());
      auto list = std::make_shared<std::vector<ActorRender::RenderItem>>();
      const Ref<Material> material = body.RequireComponent<MeshRenderer>().SharedMaterial();
      list->push_back({.renderer = &body.RequireComponent<MeshRenderer>(), .highMaterial = material});
      // The list is set inside the callback because ActorRender collects its renderers once, at
      // creation.
      actor.AddComponent<ActorRender>([&](ActorRender& made) { made.SetRenderList(list); });
    }
    actor.RequireComponent<ActorRender>().SetMaterialQuality(ActorRender::MATERIAL_QUALITY_HIGH);
    return actor;
  }

  /// What a gone actor may leave behind: nothing of its own, and the game's time and tint as they were.
  void ExpectNothingLeft(const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(ActorTriggerSceneFade::IsFading());
    EXPECT_EQ(MaterialMgr::Instance().RecordCount(), 0);
    EXPECT_TRUE(AudioManager::Instance().Controllers().empty());
    // Sources and effects may go on existing while inactive, so these loops ask about activity and
    // not about existence.
    for (const Ref<AudioSource>& source : AllObjects<AudioSource>())
      EXPECT_FALSE(source->GetGameObject().ActiveInHierarchy()) << "a sounding source stays";
    for (const Ref<EffectControl>& effect : AllObjects<EffectControl>())
      EXPECT_FALSE(effect->GetGameObject().ActiveInHierarchy()) << "an effect stays out";
    EXPECT_EQ(pool.SpawnCount(), 0);
  }

  /// Whether an actor that left the scene still carries the body of a jump.
  static void ExpectNoJumpLeft(const GameObject& actor) {
    EXPECT_EQ(actor.GetComponent<Rigidbody>(), nullptr) << "a jump's body stays";
    // The jump component may stay on a pooled actor as long as it is switched off, whereas the
    // rigid body has to be gone.
    if (const auto* jumping = actor.GetComponent<ActorQingGong>()) {
      EXPECT_FALSE(jumping->IsActiveAndEnabled());
    }
  }

  GameObjectPool& pool = GameObjectPool::Instance();
  Ref<GameObject> prefab = &Template(actorJson);
  /// A second's jump: up for half of it, down for the rest.
  Ref<ActorQingGongObject> jump = DataAsset::CreateInstance<ActorQingGongObject>();
};

struct Action {
  std::string name;
  int frames;  ///< How long it runs, at `tick` a frame.
  std::function<void(ActorEndingTest&, GameObject&)> start;
  /// Whether the action is under way half-way through, when that can be seen; none checks nothing.
  std::function<bool(GameObject&)> underway;
};

TEST_F(ActorEndingTest, DestroyingOrPoolingAnActorAtAnyFrameOfAnActionLeavesNothingBehind) {
  const Ref<AudioItem> sound = Item("");
  // The frame counts reach past the actions' ends, so removal is also tried after them. The jump's
  // one second is 16 of its 24 frames and the fade's 0.5 seconds are 8 of its 12. The skill's
  // scene fade takes 12 frames and its halt 4, which fit into 16 even one after the other.
  const Action actions[] = {
      {"move", 24,
       [](ActorEndingTest&, GameObject& actor) {
         auto& mover = actor.RequireComponent<MoveableObject>();
         mover.SetMoveCallback([](int) {});
         mover.MoveTo({5, 0, 0}, 4);
       }},
      {"jump", 24,
       [profile = jump](ActorEndingTest&, GameObject& actor) {
         // An actor that comes back from the pool may still have its capsule, so one is added only
         // when none is found.
         auto* found = actor.GetComponent<CapsuleCollider>();
         auto& body = found ? *found : actor.AddComponent<CapsuleCollider>();
         // A centre at 1 and a height of 2 span 0 to 2, which puts the capsule's foot at the
         // actor's origin.
         body.SetCenter({0, 1, 0});
         body.SetRadius(0.4F);
         body.SetHeight(2);
         auto& mover = actor.RequireComponent<MoveableObject>();
         mover.enableQingGong = true;
         mover.SetStateChangeCallBack([](QingGongState) {});
         mover.Jump(*profile);
       },
       [](GameObject& actor) { return actor.GetTransform().Position().y > 0.5F; }},
      {"skill", 16,
       [](ActorEndingTest&, GameObject& actor) {
         // The event is raised by hand, so no animation has to play to set off the template's
         // "hit" rows.
         actor.RequireComponent<AnimatorEventDispatcher>().DispatchEvent("hit", "", AnimatorStateInfo{});
       }},
      {"fade", 12,
       [](ActorEndingTest&, GameObject& actor) {
         actor.RequireComponent<ActorRender>().PlayFadeEffect(false, 0.5F, [] {});
       }},
      {"sound", 20, [sound](ActorEndingTest&, GameObject& actor) { AudioManager::Play(sound, &actor.GetTransform()); }},
  };
  for (const Action& action : actions) {
    for (const bool pooled : {false, true}) {
      for (int frame = 0; frame <= action.frames; ++frame) {
        GameObject& actor = NewActor();
        // One frame passes before the action starts, so frame 0 means removal right after the
        // start, not right after the spawn.
        Step(1, tick);
        action.start(*this, actor);
        Step(frame, tick);
        // Without this check an action that never began would pass, having nothing to leave
        // behind. For the jump it falls on frame 12, 0.75 seconds in, when the actor is already
        // coming down but still above 0.5.
        if (action.underway && frame == action.frames / 2) {
          EXPECT_TRUE(action.underway(actor)) << action.name << " is not under way";
        }
        if (pooled) {
          pool.Free(Ref(actor));
          ExpectNoJumpLeft(actor);
        } else {
          Destroy(Ref(actor));
        }
        // The game's manager step forgets one destroyed renderer's clones a frame.
        for (int after = 0; after < 40; ++after) {
          // Forty frames are 2.5 seconds, well over the 0.75 that the spark or the scene fade
          // lasts.
          MaterialMgr::Instance().Update();
          Step(1, tick);
        }
        ExpectNothingLeft(action.name + (pooled ? " pooled at frame " : " destroyed at frame ") +
                          std::to_string(frame));
      }
    }
  }
}

}  // namespace
}  // namespace Halcyra
