/*
 * Builds a small scene and taps points on its screen to see who answers: an owned part's listener,
 * the ground listeners, or nobody. Each tap enters either directly through the manager's OnTap or
 * as simulated input clicked from Lua and worked off by stepping. Answers collect in two strings
 * of the fixture, so order and repeats show up as text. The later tests follow how ground
 * listeners are joined and removed, and which manager counts as the instance.
 */
#include <string>

#include "actors/Register.h"
#include "actors/picking/ClickManager.h"
#include "actors/picking/ClickableObject.h"
#include "core/Register.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

constexpr int walkable = 8;
constexpr int clickableLayer = 13;

/// A camera at (0, 1, -10) that looks along +z over walkable ground at height 0, with the manager on it.
class PickingTest : public Testing::ScriptTest {
 protected:
  // The member initialisers have already made the camera and the manager when this body starts.
  // The local `ground` hides the string member of the same name.
  PickingTest() {
    Layers::SetName(walkable, "Walkable");
    Layers::SetName(clickableLayer, "Clickable");
    RegisterCore();
    RegisterActors();
    auto& ground = NewWith<BoxCollider>("Ground");
    ground.SetSize({100, 1, 100});
    // The box is 1 high and centred at -0.5, so its upper face lies at height 0.
    ground.GetTransform().SetPosition({0, -0.5F, 0});
    ground.GetGameObject().SetLayer(walkable);
    camera.GetTransform().SetPosition({0, 1, -10});
  }

  /// A tappable box of one part at that depth on the camera's line of sight; `owned` false leaves the part ownerless.
  ClickableObject& Thing(const std::string& name, float z, bool owned = true) {
    auto& thing = NewWith<ClickableObject>(name);
    GameObject& part = NewObject(name + "Part", &thing.GetTransform());
    part.SetLayer(clickableLayer);
    part.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    part.GetTransform().SetPosition({0, 1, z});
    part.AddComponent<Clickable>([&](Clickable& clickable) {
      if (owned) clickable.SetOwner(&thing);
    });
    // The name is captured by value because the listener outlives the parameter, which may refer
    // to a temporary.
    thing.SetClickListener([this, name] { picked += name + " "; });
    return thing;
  }

  void TapCentre() {
    // The camera sits at height 1 and looks along +z, so every part placed at (0, 1, z) projects
    // onto this same screen point, whatever its z.
    const Vector3 centre = camera.WorldToScreenPoint({0, 1, 0});
    manager.OnTap({centre.x, centre.y});
  }

  Camera& camera = NewWith<Camera>("Camera");
  // Must stay declared below `camera`, since members are initialised in order and this one is
  // added to the camera's object.
  ClickManager& manager = camera.GetGameObject().AddComponent<ClickManager>();
  std::string picked;
  std::string ground;
};

TEST_F(PickingTest, TheNearestOwnedPartIsPickedAndATapWithoutListenerIsConsumed) {
  // With boxes 1 deep, the ray from z = -10 meets faces at -2.5 (ownerless), -0.5 (near) and 3.5
  // (far). The ownerless part comes first but is passed over, so "near" answers.
  Thing("far", 4);
  Thing("ownerless", -2, false);
  ClickableObject& near = Thing("near", 0);
  manager.ListenClickGround([this](const RaycastHit& hit) { ground += std::to_string(hit.point.z) + " "; });
  TapCentre();
  EXPECT_EQ(picked, "near ");
  // Without its listener the near thing still stops the tap: "far" lies behind it and must not be
  // picked instead.
  near.SetClickListener(nullptr);
  TapCentre();
  EXPECT_EQ(picked, "near ");
  EXPECT_EQ(ground, "");
}

TEST_F(PickingTest, SwitchedOffThingsLetTapsThroughToTheGround) {
  ClickableObject& thing = Thing("thing", 0);
  thing.SetClickable(false);
  // Added after the switch-off, this part has to take over its owner's state, so its collider is
  // disabled as soon as the owner is set.
  GameObject& late = NewObject("Late", &thing.GetTransform());
  auto& lateBox = late.AddComponent<BoxCollider>();
  late.AddComponent<Clickable>([&](Clickable& part) { part.SetOwner(&thing); });
  EXPECT_FALSE(lateBox.Enabled());
  RaycastHit seen;
  manager.ListenClickGround([&](const RaycastHit& hit) { seen = hit; });
  manager.OnTap({10, 10});  // Low on the screen: the ground near the camera.
  EXPECT_EQ(picked, "");
  EXPECT_NEAR(seen.point.y, 0, 1e-4);
  EXPECT_EQ(&seen.collider->GetGameObject(), GameObject::Find("Ground"));
}

TEST_F(PickingTest, TheReservedRectangleTakesTapsUpToItsUpperEdges) {
  Thing("thing", 0);
  const Vector3 centre = camera.WorldToScreenPoint({0, 1, 0});
  // The rectangle is half-open. Reaching 1 past the centre it holds the tapped point and takes the
  // tap; ending exactly at the centre it does not, and the thing answers.
  manager.SetReserveRect(Rect::MinMax(centre.x - 5, centre.y - 5, centre.x + 1, centre.y + 1));
  TapCentre();
  EXPECT_EQ(picked, "");
  manager.SetReserveRect(Rect::MinMax(centre.x - 5, centre.y - 5, centre.x, centre.y));
  TapCentre();
  EXPECT_EQ(picked, "thing ");
}

TEST_F(PickingTest, ATapFromLuaReachesTheThingElseTheGroundListenersAndUnlistenTakesARun) {
  Thing("thing", 0);
  const Vector3 centre = camera.WorldToScreenPoint({0, 1, 0});
  SetGlobal("thingAt", Vector2(centre.x, centre.y));
  // The first click lands on the ground and calls both listeners in the order they were added; the
  // second lands on the thing and adds nothing to `heard`.
  Run(R"(
    heard = {}
    local manager = ClickManager.Instance
    local first = manager:ListenClickGround(function(hit) heard[#heard + 1] = "a" end)
    combined = manager:ListenClickGround(function(hit) heard[#heard + 1] = string.format("b%.1f", hit.Point.y) end)
    Vell.SimulatedInput.Click(Vell.Vector2.New(10, 10))
    Vell.SimulatedInput.Click(thingAt)
  )");
  while (Input::HasPendingEvents()) Step();
  EXPECT_EQ(picked, "thing ");
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ' ')"), "a b0.0");
  ClickManager::GroundCallback extra = [this](const RaycastHit&) { ground += "c "; };
  manager.ListenClickGround(extra);
  // Listening returns the whole run so far, here a, b, c, c. Removing `extra` then takes out one c
  // only, so the next tap adds a single "c ".
  const ClickManager::GroundCallback both = manager.ListenClickGround(extra);
  manager.UnlistenClickGround(extra);
  manager.OnTap({10, 10});
  EXPECT_EQ(ground, "c ");
  manager.UnlistenClickGround(both);  // The whole run a, b, c, c is no longer there: nothing goes.
  manager.OnTap({10, 10});
  EXPECT_EQ(ground, "c c ");
  // Adding null changes nothing but still returns the current run a, b, c, which can then be
  // removed in one go.
  const ClickManager::GroundCallback all = manager.ListenClickGround(nullptr);
  manager.UnlistenClickGround(all);
  manager.OnTap({10, 10});
  EXPECT_EQ(ground, "c c ");
}

TEST_F(PickingTest, OnlyTheNewestManagerIsTheInstanceAndAnOlderOneLeavesItAlone) {
  // Creating a second manager moves the instance to it at once. Destroying the older one must not
  // clear the instance, which no longer refers to it.
  auto& newer = NewWith<ClickManager>("Newer");
  EXPECT_EQ(ClickManager::Instance(), &newer);
  DestroyImmediate(&manager);
  EXPECT_EQ(ClickManager::Instance(), &newer);
  DestroyImmediate(&newer);
  EXPECT_EQ(ClickManager::Instance(), nullptr);
  newer.OnTap({10, 10});  // No camera: nothing.
}

}  // namespace
}  // namespace Halcyra
