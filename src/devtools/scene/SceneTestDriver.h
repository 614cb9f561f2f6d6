#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "assets/identity/AssetID.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
struct Gesture;
}  // namespace Vell

namespace Halcyra {

class CameraFollow;
class MoveableObject;

/// What both scene test drivers do: once made, they start static batching, spawn a follow camera, a test character
/// and its shadow projector, and centre culling on the character. W, A, S and D walk it along the camera's heading, a
/// tap on walkable ground sends it there, a swipe turns the follow camera and a pinch zooms it. Immediate-mode panels
/// set the walking speed and fly: "飞行" rises to the flying height, "上升" and "下降" change it, "降落" lands on
/// walkable ground and "关闭此面板" deactivates the driver's object. Without a main camera, keys and taps do nothing;
/// without the character's template the driver stays inert. The two drivers differ in where their templates come from
/// and how they animate the character.
class SceneTestDriver : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneTestDriver>& type);

  /// Spawns the follow camera and the character, places it at the driver's position and subscribes the gestures.
  void InitActor();
  /// Spawns the shadow projector and makes it follow the character.
  void InitShadowProjector();
  /// Walks one step of a stick or key input (x right, y forward) relative to the camera.
  void OnJoystickUpdate(float fx, float fy);
  /// The input turned by the camera's heading, on the ground: its x and z. (0, 0) gives the zero direction, and so
  /// does a missing main camera.
  Vell::Vector2 ActuallyMoveDir(float fx, float fy) const;
  /// The flight panels, in a GUI pass.
  void DrawFly();
  /// Turns the follow camera by the swipe's distance, x for heading and y for pitch.
  void OnSwipe(const Vell::Gesture& gesture);
  /// Zooms the follow camera by the pinch's change.
  void OnPinch(const Vell::Gesture& gesture);
  /// Walks the character to the walkable ground under the tap; ignored while flying, rising or landing.
  void OnSimpleTap(const Vell::Gesture& gesture);
  /// Destroys the wing, if any, and takes the weight off the animator's layer 1.
  void RemoveWing();
  /// Does nothing: the test character gets no wing.
  void ShowWing() {}
  /// Copies `curFlyHeight` into the mover's flying height.
  void UpdateFlyHeight(float height);

  // What the flight buttons do; each does nothing when its condition does not hold.
  /// "飞行": rises to `curFlyHeight` over a second, then flies at speed 15.
  void FlyUp();
  /// "降落": lands on the walkable ground under the character over a second, then walks at speed 5.
  void FlyDown();
  /// "上升": two units higher over 0.2 s, unless `curFlyHeight` + 1 reaches `maxFlyHeight`.
  void RaiseFlyHeight();
  /// "下降": two units lower over 0.2 s, unless `curFlyHeight` − 1 would not stay above the ground plus `minFlyOffset`.
  void LowerFlyHeight();

  AssetID actorAsset;                    ///< The character's template; the driver's own default when empty.
  Vell::Ref<CameraFollow> cameraFollow;  ///< The main camera's follower, once found.
  float minFlyOffset = 2;                ///< The least height over the ground that "下降" keeps.
  float maxFlyHeight = 120;              ///< The height that "上升" may not reach.
  Vell::Ref<Vell::GameObject> player;    ///< The spawned test character; none until `InitActor` has made it.
  Vell::Ref<Vell::Animator> animator;    ///< The character's animator, or none.
  /// What walks the test character over the ground; none until `InitActor` has made it.
  Vell::Ref<MoveableObject> moveable;
  float moveSpeed = 5;               ///< Units per second; 15 while flying.
  float curFlyHeight = 0;            ///< The world height to fly at; the ground's under the character at the start.
  bool isFly = false;                ///< The character is in the air, from "飞行" until it has landed.
  bool isFlyUp = false;              ///< It is rising to the flying height.
  bool isFlyDown = false;            ///< It is landing.
  Vell::Ref<Vell::GameObject> wing;  ///< Removed on landing.

 protected:
  /// The number that a character's template is named by, "1201001" of "1201001.prefab"; none, with an error, when
  /// the name is not a number.
  static std::optional<int64_t> CharacterNumber(const std::string& asset);

  /// An object template, or none with the loader's error.
  virtual Vell::Ref<Vell::GameObject> LoadTemplate(const std::string& bundle, const std::string& asset) = 0;
  /// The character to spawn, given `actorAsset`.
  virtual AssetID ActorToSpawn() = 0;
  /// Gives the character's animator its controller, when the driver has one to give.
  virtual void GiveController() {}
  virtual void OnKeyMove() = 0;
  virtual void OnTapMove() = 0;
  virtual void OnMoveEnded() = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  /// The walkable ground's height under a point; the origin stands for the character's own position.
  float GroundHeight(Vell::Vector3 position) const;
  /// Tweens the character's height over that many seconds, then runs `done` if this driver still exists.
  void TweenPlayerHeight(float height, float seconds, void (*done)(SceneTestDriver&));
  /// Tweens `curFlyHeight` and the mover's flying height; rising logs each step.
  void TweenFlyHeight(float height, bool logsSteps);

  Vell::Subscription swipe;
  Vell::Subscription pinch;
  Vell::Subscription tap;
};

}  // namespace Halcyra
