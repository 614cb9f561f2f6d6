#pragma once

#include <memory>

#include "actors/movement/ActorQingGong.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Halcyra {

/// Moves an actor in a straight line and turns it, at the scripts' speeds on unscaled time, keeping it on the highest
/// walkable surface below (and, if asked, on buildings or deep water). It can hold the actor at a height (flying) and
/// hands it to the light-body jump (`ActorQingGong`) for a jump or, with jumps enabled, at a drop of more than
/// `heightDifference`. Moves and turns report 1 when done, 0 when stopped or the actor left the ground, and a move 2
/// when the ground ahead rises too steeply in jump mode. Heights are world heights; minus infinity means no surface.
class MoveableObject final : public Vell::Behaviour {
 public:
  using CodeCallback = Vell::Callback<void(int)>;
  using WaterCallback = Vell::Callback<void(bool)>;

  static void Describe(Vell::TypeBuilder<MoveableObject>& type);

  /// Ignored while airborne.
  void MoveTo(Vell::Vector3 target, float unitsPerSecond);
  /// Turns to look horizontally at the target, by the share `speed` per second of what is left. Ignored while
  /// airborne, or when the target lies straight above or below.
  void RotateTo(Vell::Vector3 target, float speed);
  /// Reports 0 even when no move is under way.
  void StopMove();
  /// Ends a turn where it is, and reports 0.
  void StopRotate();
  /// The function that moves report to, with 1, 0 or 2.
  void SetMoveCallback(CodeCallback callback) { moveCallback = std::move(callback); }
  /// The function that turns report to, with 1 or 0.
  void SetRotateCallback(CodeCallback callback) { rotateCallback = std::move(callback); }
  /// Whether a turn is under way.
  bool GetIsRotating() const { return rotating; }

  /// Only on the ground: places the actor on the ground under the position, lifted by the offsets.
  void SetPosition(Vell::Vector3 position);
  /// Added to every placement; re-places the actor while on the ground.
  void SetOffset(Vell::Vector3 value);
  /// What is added to every placement.
  Vell::Vector3 GetOffset() const { return offset; }
  /// The height that is added to every placement.
  float GetOffsetY() const { return offset.y; }
  /// Added while flying; re-places the actor, airborne or not.
  void SetFlyOffset(Vell::Vector3 value);
  /// Whether deep water counts as ground.
  bool CheckWater() const { return checkWater; }
  void SetCheckWater(bool value);
  /// Water deeper than this over the ground is stood on.
  float WaterHeight() const { return waterHeight; }
  void SetWaterHeight(float value);
  /// Whether the actor last stood on deep water.
  bool IsInWater() const { return isInWater; }
  /// Called at once with the current state, then on every change.
  void SetEnterWaterCallBack(WaterCallback callback);
  /// Turns the actor to those Euler angles in the world, in degrees.
  void SetRotation(float x, float y, float z);
  /// Turns the actor to that rotation in the world.
  void SetRotation(Vell::Quaternion rotation);
  /// Adds to the Euler angles.
  void SetRotationOffset(float x, float y, float z);
  /// Tilts by x degrees, keeping the yaw and dropping the roll.
  void SetRotationX(float x);
  /// Back to a new component's state for the actor's reuse; the jump component goes.
  void Reset();

  /// The highest surface of those layers under the position; the world origin stands for the actor's own position.
  float HeightByMask(int layerMask, Vell::Vector3 position) const;
  /// The highest surface of one layer under the position, as `HeightByMask`.
  float Height(int layer, Vell::Vector3 position) const { return HeightByMask(Vell::Layers::Mask(layer), position); }
  /// The highest surface of one layer under the position.
  static float GetWalkableHeight(Vell::Vector3 position, int layer);
  /// The highest surface of those layers under the position.
  static float GetHeightByMask(Vell::Vector3 position, int layerMask);
  /// The point on the ground under a position, standing on deep water when `checkWater` is on, which also updates
  /// `IsInWater`. Where there is no ground it keeps the position's height, or with `isKeepGroundH` the actor's.
  Vell::Vector3 FixToGround(Vell::Vector3 position);

  bool IsFly() const { return isFly; }
  /// Flying holds the actor `min_fly_height` over the ground, higher where it was higher.
  void SetIsFly(bool value);
  /// The world height at which a flying actor is held.
  float FlyHeight() const { return flyHeight; }
  void SetFlyHeight(float value) { flyHeight = value; }
  /// The least height over the ground while flying.
  float MinFlyHeight() const { return min_fly_height; }
  void SetMinFlyHeight(float value) { min_fly_height = value; }
  /// The greatest flying height, kept for the scripts.
  float MaxFlyHeight() const { return max_fly_height; }
  void SetMaxFlyHeight(float value) { max_fly_height = value; }

  // Jumps: all but `StopQinggong` do nothing unless `enableQingGong` is on.
  /// A jump straight ahead by the profile, at the jump's horizontal speed.
  void Jump(ActorQingGongObject& profile);
  /// A jump that steers toward the target.
  void SimpleJump(ActorQingGongObject& profile, Vell::Vector3 target, bool autoJump);
  /// A jump taken up at `progress` of the profile, from `height` above the actor's point, toward the target.
  void JumpFormAir(float height, Vell::Vector3 target, ActorQingGongObject& profile, float progress);
  /// During a simple jump, moves its target.
  void SetQingGongTarget(Vell::Vector3 target);
  /// Steers while airborne.
  void AdjustMoveMent(float fx, float fy);
  /// Brings a jump under way down to the ground at once.
  void ForceLanding();
  /// Ends a jump under way where the actor is, even with jumps switched off.
  void StopQinggong();
  /// A factor on the gravity that pulls a jumping actor down.
  void SetGravityMultiplier(float value);
  /// How fast a jumping actor's speed dies away.
  void SetDrag(float value);
  /// The forward speed of a jump, in units per second.
  float JumpHorizonSpeed() const { return jumpHorizonSpeed; }
  void SetJumpHorizonSpeed(float value);
  /// The function that each change of the jump's state is reported to.
  void SetStateChangeCallBack(ActorQingGong::StateCallback callback) { stateCallBack = std::move(callback); }
  /// Whether a place without ground keeps the actor's own height rather than the place's.
  void SetIsKeepGroundH(bool value) { isKeepGroundH = value; }
  /// Whether the actor stands on the ground rather than jumping.
  bool IsOnGround() const { return isOnGround; }
  /// The grid of walkable cells that jumps land within, for every actor.
  static void SetGridFindWay(std::shared_ptr<GridFindWay> grid) { ActorQingGong::SetGridFindWay(std::move(grid)); }
  /// The part of the world that the grid covers, in its cells, for every actor.
  static void SetLogicMap(int originX, int originY, int width, int height) {
    ActorQingGong::SetLogicMap(originX, originY, width, height);
  }
  /// The step height, for every actor: a larger drop hands over to the jump, and in jump mode a larger rise blocks.
  static float HeightDifference();
  static void SetHeightDifference(float value);

  bool isWalkFree = false;      ///< Moves keep the actor's height and ignore the ground.
  bool enableQingGong = false;  ///< Jumps are allowed, and moves follow the ground in jump mode.
  bool checkBuilding = false;   ///< Outside jump mode, buildings count as ground.

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPhysicsStep() override;

  /// The jump component, added disabled on first use.
  ActorQingGong& QingGong();
  void QingGongStateChanged(QingGongState state);
  void SetIsOnGround(bool value);
  float GetNearestHeight(Vell::Vector3 position) const;
  bool IsTunnelArea(Vell::Vector3 position) const;
  /// Ground height under a point: in jump mode the nearest, else over walkable ground and perhaps buildings.
  Vell::Vector3 Ground(Vell::Vector3 position, float ownHeight);
  Vell::Vector3 DoPosition();
  Vell::Quaternion DoRotation(Vell::Quaternion rotation);
  /// The actor's position without the offsets that this component last added to it, if it has not moved since.
  Vell::Vector3 Unplaced() const;
  /// Puts the actor there, noting what was added to it.
  void Place(Vell::Vector3 position, bool withOffsets);
  void Replace() { Place(FixToGround(ActorPosition()), true); }
  Vell::Vector3 ActorPosition() const;

  bool rotating = false;
  Vell::Quaternion rotateTarget = Vell::Quaternion::Identity;
  float rotateSpeed = 0;  ///< Share of the turn per second.
  CodeCallback rotateCallback;
  bool moving = false;
  Vell::Vector3 moveTarget;  ///< Also what a simple jump steers toward.
  float moveSpeed = 0;       ///< Units per second.
  CodeCallback moveCallback;
  Vell::Vector3 offset;     ///< Added to every placement.
  bool checkWater = false;  ///< Whether deep water counts as ground.
  float waterHeight = 0;
  bool isInWater = false;
  WaterCallback enterWaterCallBack;
  bool isFly = false;          ///< Whether the actor is held at a height.
  Vell::Vector3 fly_offset;    ///< Added to placements while flying.
  float flyHeight = 0;         ///< World height.
  float min_fly_height = 2;    ///< Least height over the ground while flying.
  float max_fly_height = 120;  ///< Kept for the scripts.
  float jumpHorizonSpeed = 5;  ///< The forward speed of a jump, in units per second.
  bool isSimpleJump = false;
  bool isOnGround = true;
  Vell::Ref<ActorQingGong> qingGong;
  ActorQingGong::StateCallback stateCallBack;
  bool isKeepGroundH = false;  ///< Whether a place without ground keeps the actor's own height.

  Vell::Vector3 appliedOffset;  ///< What the last placement added to the position.
  Vell::Vector3 placedAt;       ///< Where the last placement put the actor.
};

}  // namespace Halcyra
