/*
 * Walks, turns and flies an actor, and hands it to `ActorQingGong` for jumps; while `isOnGround`
 * is false, walking and turning rest. `MoveTo` and `RotateTo` only store a target, which
 * `OnUpdate` then approaches each frame through `DoPosition` and `DoRotation`, with downward
 * probes choosing the surface to stand on. Ground placements go through `Place`, which remembers
 * the offsets it added so that `Unplaced` can take them off before the next step. Jump states come
 * back through `QingGongStateChanged`, which ends walking on take-off and allows it again on
 * landing. The probe buffer and the step height are shared by all actors.
 */
#include "actors/movement/MoveableObject.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/layers/GameLayers.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/paths/GridFindWay.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Probes start this far above the queried point, so a surface over the actor's head is found as
// well as the one underfoot.
constexpr float probeRise = 10000;
// Means that no surface was found. It lies below every real height, so a search for the highest
// can start from it.
constexpr float minusInfinity = -Math::Infinity;

/// What all actors share: the probes' hit buffer and the step height.
struct MovementShared : Singleton<MovementShared> {
  // Every probe overwrites these hits, so a result has to be reduced to a plain number before the
  // next probe.
  std::array<RaycastHit, 8> hits;
  float heightDifference = 1;
};

int WalkableMask() { return Layers::Mask(GameLayers::Walkable()); }
int BuildingMask() { return Layers::Mask(GameLayers::SmallBuilding()) | Layers::Mask(GameLayers::BigBuilding()); }

Vector3 Horizontal(Vector3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

float MoveableObject::HeightDifference() { return MovementShared::Instance().heightDifference; }

void MoveableObject::SetHeightDifference(float value) { MovementShared::Instance().heightDifference = value; }

// Takes the highest hit, not the nearest one below the position: for a point at y 50 the ray
// starts at 10050, and hits at 3 and 60 give 60. At most eight hits are compared, the size of the
// shared buffer.
float MoveableObject::GetHeightByMask(Vector3 position, int layerMask) {
  auto& hits = MovementShared::Instance().hits;
  const Ray down(position + Vector3(0, probeRise, 0), Vector3::Down);
  const int count = Physics::RaycastInto(down, hits, {.layers = layerMask});
  float highest = minusInfinity;
  for (int i = 0; i < count; ++i) highest = std::max(highest, hits.at(i).point.y);
  return highest;
}

float MoveableObject::GetWalkableHeight(Vector3 position, int layer) {
  return GetHeightByMask(position, Layers::Mask(layer));
}

float MoveableObject::HeightByMask(int layerMask, Vector3 position) const {
  // The limit is on the squared length, so anything within 0.00001 of the origin is replaced. The
  // static `GetHeightByMask` makes no such exception.
  if (position.SqrMagnitude() < 1e-10F) position = ActorPosition();
  return GetHeightByMask(position, layerMask);
}

Vector3 MoveableObject::ActorPosition() const { return GetTransform().Position(); }

Vector3 MoveableObject::FixToGround(Vector3 position) { return Ground(position, ActorPosition().y); }

// Picks the surface height and keeps x and z. `ownHeight` matters only where nothing is found:
// `DoPosition` passes a height without the offsets, `FixToGround` the actor's height as it stands.
Vector3 MoveableObject::Ground(Vector3 position, float ownHeight) {
  float ground = enableQingGong ? GetNearestHeight(position)
                                : GetHeightByMask(position, WalkableMask() | (checkBuilding ? BuildingMask() : 0));
  if (checkWater) {
    const float water = GetHeightByMask(position, Layers::Mask(GameLayers::Water()));
    // Ground at 3, water at 5 and a `waterHeight` of 1.5 give a depth of 2, so the actor stands at
    // 5; with a `waterHeight` of 2 it stays at 3. Water over no ground is infinitely deep and
    // counts.
    const bool inWater = water - ground > waterHeight;  // False when neither is there.
    // Reported only on a change, and before the flag is stored, so `IsInWater` still gives the old
    // state inside the callback.
    if (inWater != isInWater && enterWaterCallBack) enterWaterCallBack(inWater);
    isInWater = inWater;
    if (inWater) ground = water;
  }
  if (ground == minusInfinity) ground = isKeepGroundH && !enableQingGong ? ownHeight : position.y;
  return {position.x, ground, position.z};
}

// Always returns a real height: missing walkable ground falls back to the actor's own height, and
// a missing building to the walkable height. The no-surface case in `Ground` therefore arises only
// outside jump mode.
float MoveableObject::GetNearestHeight(Vector3 position) const {
  const float own = ActorPosition().y;
  float walkable = GetHeightByMask(position, WalkableMask());
  if (walkable == minusInfinity) walkable = own;
  float building = GetHeightByMask(position, BuildingMask());
  if (building == minusInfinity) building = walkable;
  if (!IsTunnelArea(position)) return std::max(walkable, building);
  // In a tunnel the highest surface may be the roof, so the one closer to the actor wins. With the
  // actor at 2, a floor at 0 and a roof at 10, the distances are 2 and 8 and the floor is chosen;
  // a tie goes to the building.
  return std::abs(building - own) <= std::abs(walkable - own) ? building : walkable;
}

bool MoveableObject::IsTunnelArea(Vector3 position) const {
  return enableQingGong && ActorQingGong::IsTunnelArea(position);
}

Vector3 MoveableObject::Unplaced() const {
  const Vector3 position = ActorPosition();
  // If something else has moved the actor since the last placement, its position no longer
  // contains our offsets and is used unchanged.
  return position == placedAt ? position - appliedOffset : position;
}

void MoveableObject::Place(Vector3 position, bool withOffsets) {
  if (withOffsets) {
    appliedOffset = offset + fly_offset;
    position += appliedOffset;
  }
  Transform& transform = GetTransform();
  transform.SetPosition(position);
  // Read back from the transform rather than copied from the argument, so that `Unplaced` compares
  // with what the transform really reports.
  placedAt = transform.Position();
}

// A new move replaces one under way without a report for the old one. The actor first moves in the
// next `OnUpdate`.
void MoveableObject::MoveTo(Vector3 target, float unitsPerSecond) {
  if (!isOnGround) return;
  moveTarget = target;
  moveSpeed = unitsPerSecond;
  moving = true;
}

void MoveableObject::RotateTo(Vector3 target, float speed) {
  if (!isOnGround) return;
  // Flattened so that the actor turns only about the vertical and does not tilt toward a higher or
  // lower target.
  const Vector3 look = Horizontal(target - ActorPosition());
  if (look == Vector3::Zero) return;
  rotateTarget = Quaternion::LookRotation(look);
  rotateSpeed = speed;
  rotating = true;
}

void MoveableObject::StopMove() {
  moving = false;
  moveCallback(0);
}

void MoveableObject::StopRotate() {
  rotating = false;
  rotateCallback(0);
}

void MoveableObject::SetPosition(Vector3 position) {
  if (isOnGround) Place(FixToGround(position), true);
}

void MoveableObject::SetOffset(Vector3 value) {
  offset = value;
  // In the air the offset is only stored; it takes effect with the next placement.
  if (isOnGround) Replace();
}

void MoveableObject::SetFlyOffset(Vector3 value) {
  // While the actor is held at a fly height, `OnLateUpdate` works this value out anew and
  // overwrites it.
  fly_offset = value;
  Replace();
}

void MoveableObject::SetCheckWater(bool value) {
  if (value == checkWater) return;
  checkWater = value;
  Replace();
}

void MoveableObject::SetWaterHeight(float value) {
  if (value == waterHeight) return;
  waterHeight = value;
  if (checkWater) Replace();
}

void MoveableObject::SetEnterWaterCallBack(WaterCallback callback) {
  enterWaterCallBack = std::move(callback);
  if (enterWaterCallBack) enterWaterCallBack(isInWater);
}

void MoveableObject::SetRotation(float x, float y, float z) { GetTransform().SetEulerAngles({x, y, z}); }

void MoveableObject::SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

void MoveableObject::SetRotationOffset(float x, float y, float z) {
  Transform& transform = GetTransform();
  transform.SetEulerAngles(transform.EulerAngles() + Vector3(x, y, z));
}

void MoveableObject::SetRotationX(float x) {
  Transform& transform = GetTransform();
  transform.SetEulerAngles({x, transform.EulerAngles().y, 0});
}

// Moves and turns are dropped without a report. `appliedOffset` and `placedAt` are kept on purpose
// of the next step: the actor's position may still contain the old offsets, and `Unplaced` needs
// both to remove them.
void MoveableObject::Reset() {
  moving = rotating = false;
  enableQingGong = checkBuilding = isSimpleJump = false;
  isOnGround = true;
  isFly = false;
  SetCheckWater(false);
  // `Ground` leaves this flag alone once water checking is off, so it has to be cleared
  // separately.
  isInWater = false;
  offset = fly_offset = Vector3::Zero;
  moveCallback = rotateCallback = nullptr;
  enterWaterCallBack = nullptr;
  stateCallBack = nullptr;
  isKeepGroundH = false;
  if (qingGong) DestroyImmediate(qingGong);
  qingGong = nullptr;
}

void MoveableObject::SetIsFly(bool value) {
  if (value) {
    // Sets the height afresh, so a value from `SetFlyHeight` lasts only if it is set afterwards.
    // Over no ground this becomes minus infinity, and `OnLateUpdate` then leaves the actor alone.
    flyHeight = min_fly_height + HeightByMask(WalkableMask(), ActorPosition());
    isFly = true;
  } else {
    flyHeight = 0;
    // Clearing the offset also re-places the actor, which brings it down to the ground.
    SetFlyOffset(Vector3::Zero);
    isFly = false;
  }
}

ActorQingGong& MoveableObject::QingGong() {
  if (qingGong) return *qingGong;
  if (auto* existing = GetComponent<ActorQingGong>()) {
    qingGong = existing;
  } else {
    qingGong = &GetGameObject().AddComponent<ActorQingGong>([](ActorQingGong& jump) { jump.SetEnabled(false); });
  }
  // The check on `self` covers a report that arrives when this component no longer exists. A jump
  // component found on the actor has its previous callback replaced.
  qingGong->stateCallBack = [self = Ref<MoveableObject>(this)](QingGongState state) {
    if (self) self->QingGongStateChanged(state);
  };
  return *qingGong;
}

void MoveableObject::QingGongStateChanged(QingGongState state) {
  if (state == QingGongState::OnGround || state == QingGongState::Stop) {
    isOnGround = true;
    if (qingGong) qingGong->SetEnabled(false);
  } else {
    SetIsOnGround(false);
  }
  // Forwarded last, so the listener sees `IsOnGround` up to date and can start another jump from
  // here without it being disabled afterwards.
  stateCallBack(state);
}

void MoveableObject::SetIsOnGround(bool value) {
  // Without this test every airborne state, such as `Up` followed by `Down`, would report 0 to the
  // move and turn callbacks again.
  if (value == isOnGround) return;
  if (!value) {
    moving = false;
    moveCallback(0);
    rotating = false;
    rotateCallback(0);
    appliedOffset = Vector3::Zero;  // The jump moves the actor from here on.
  }
  isOnGround = value;
}

// Enables the component, sets it up, then starts the profile. `isOnGround` is not touched here; it
// turns false when an airborne state is reported.
void MoveableObject::Jump(ActorQingGongObject& profile) {
  if (!enableQingGong) return;
  isSimpleJump = false;
  ActorQingGong& jump = QingGong();
  jump.SetEnabled(true);
  jump.autoJump = false;
  jump.forwardSpeed = jumpHorizonSpeed;
  jump.AddJumpForce(profile, 0);
}

void MoveableObject::SimpleJump(ActorQingGongObject& profile, Vector3 target, bool autoJump) {
  if (!enableQingGong) return;
  // Shares the field with walking; `OnPhysicsStep` steers toward it for as long as `isSimpleJump`
  // is set.
  moveTarget = target;
  isSimpleJump = true;
  ActorQingGong& jump = QingGong();
  jump.SetEnabled(true);
  jump.autoJump = autoJump;
  jump.forwardSpeed = jumpHorizonSpeed;
  jump.AddJumpForce(profile, 0);
}

void MoveableObject::JumpFormAir(float height, Vector3 target, ActorQingGongObject& profile, float progress) {
  if (!enableQingGong) return;
  Transform& transform = GetTransform();
  const Vector3 position = ActorPosition();
  // `height` is used as a world height: the actor is put at exactly that y, above the same x and
  // z.
  transform.SetPosition({position.x, height, position.z});
  const Vector3 aim(target.x, height, target.z);
  // The aim is at the actor's new height, so it turns without pitching. Straight above or below
  // the target there is no direction, and it keeps its facing.
  if (Horizontal(aim - position) != Vector3::Zero) transform.LookAt(aim);
  moveTarget = aim;
  isSimpleJump = true;
  ActorQingGong& jump = QingGong();
  jump.SetEnabled(true);
  jump.forwardSpeed = jumpHorizonSpeed;
  jump.AddJumpForce(profile, progress);
  // The actor already hangs in the air, so walking ends here without waiting for a state report.
  // If one has come already, this does nothing.
  SetIsOnGround(false);
}

void MoveableObject::SetQingGongTarget(Vector3 target) {
  if (enableQingGong && isSimpleJump) moveTarget = target;
}

void MoveableObject::AdjustMoveMent(float fx, float fy) {
  // In a simple jump this lasts only until the next `OnPhysicsStep`, which sets the direction to
  // the target again.
  if (enableQingGong && !isOnGround) QingGong().AdjustMoveMent(fx, fy);
}

void MoveableObject::ForceLanding() {
  // Tests the field instead of calling `QingGong()`, which would add a component merely to find no
  // jump to end.
  if (enableQingGong && qingGong && qingGong->Enabled()) qingGong->ForceLanding();
}

void MoveableObject::StopQinggong() {
  if (qingGong && qingGong->Enabled()) qingGong->StopQinggong();
}

void MoveableObject::SetGravityMultiplier(float value) {
  // Kept only in the jump component, so `Reset` loses it along with that component. The jump speed
  // is also stored here and copied in at each jump.
  if (enableQingGong) QingGong().m_GravityMultiplier = value;
}

void MoveableObject::SetDrag(float value) {
  if (enableQingGong) QingGong().SetDrag(value);
}

void MoveableObject::SetJumpHorizonSpeed(float value) {
  jumpHorizonSpeed = value;
  if (enableQingGong) QingGong().forwardSpeed = value;
}

void MoveableObject::OnUpdate() {
  if (!isOnGround) return;
  // Both flags are read first, since `DoPosition` can change them: a take-off clears `rotating`,
  // yet this frame's turn is still applied.
  const bool move = moving;
  const bool turn = rotating;
  if (move && turn) {
    const Vector3 position = DoPosition();
    const Quaternion rotation = DoRotation(GetTransform().Rotation());
    Place(position, false);
    GetTransform().SetRotation(rotation);
  } else if (move) {
    Place(DoPosition(), false);
  } else if (turn) {
    GetTransform().SetRotation(DoRotation(GetTransform().Rotation()));
  }
}

// Coordinates carried over from the actor's own position first lose the offsets last added, so that the offsets are
// added once and not every frame; the step-height tests read the actor's height as it stands.
Vector3 MoveableObject::DoPosition() {
  const Vector3 current = ActorPosition();
  const Vector3 start = isWalkFree ? current : Unplaced();
  const Vector3 toTarget = Horizontal(moveTarget - start);
  const float distance = toTarget.Magnitude();
  const Vector3 direction = distance > 1e-5F ? toTarget / distance : Vector3::Zero;
  // At speed 5 and a frame of 0.02 seconds the stride is 0.1; with 0.08 left the move ends on the
  // target instead of passing it.
  const Vector3 stride = direction * (Time::UnscaledDeltaTime() * moveSpeed);
  Vector3 position = start + stride;
  // A remainder too short to give a direction counts as there, or the move would never end.
  if (distance * distance <= stride.SqrMagnitude() || distance <= 1e-5F) {
    // This takes over the target's y as well, which becomes the height outside jump mode where no
    // ground is found, unless `isKeepGroundH` is set.
    position = moveTarget;
    // Cleared before the report, so that a `MoveTo` made inside the callback stays in force. The
    // position was taken beforehand and still belongs to the old target.
    moving = false;
    moveCallback(1);
  }
  const float height = current.y;
  // Jump mode is tested first, so it follows the ground even when `isWalkFree` is set.
  if (enableQingGong) {
    const float ground = GetNearestHeight(position);
    // With a step height of 1 and the actor at 5, ground at 3.5 starts a fall, ground at 6.5
    // blocks the move, and ground at 4.5 is simply stepped onto.
    if (height - ground > HeightDifference()) {
      SetIsOnGround(false);
      QingGong().SetEnabled(true);
      // Keeps the height at the edge, so the jump component brings the actor down from there
      // instead of it snapping to the lower ground.
      position.y = start.y;
    } else if (ground - height > HeightDifference()) {
      position = start;
      moving = false;
      moveCallback(2);
    } else {
      position.y = ground;
    }
  } else if (isWalkFree) {
    position.y = height;
  } else {
    position = Ground(position, start.y);
  }
  if (isWalkFree) return position;
  // Noted here because `OnUpdate` calls `Place` without offsets; otherwise `Unplaced` would not
  // know what the returned position contains.
  appliedOffset = offset + fly_offset;
  return position + appliedOffset;
}

Quaternion MoveableObject::DoRotation(Quaternion rotation) {
  // The share applies to what is left, so the turn slows toward its end: at speed 5 and 0.02
  // seconds a frame, 90 degrees become 81, then 72.9.
  const Quaternion turned = Quaternion::Slerp(rotation, rotateTarget, Time::UnscaledDeltaTime() * rotateSpeed);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float dot = std::abs(Quaternion::Dot(turned, rotateTarget));
  // A dot of 0.999999 is an angle of about 0.16 degrees. Anything closer counts as 0, which ends
  // the turn and snaps it to the target instead of creeping toward it forever.
  const float angle = dot > 0.999999F ? 0 : 2 * std::acos(std::min(dot, 1.0F)) * Math::Rad2Deg;
  if (angle >= 0.01F) return turned;
  rotating = false;
  rotateCallback(1);
  return rotateTarget;
}

void MoveableObject::OnLateUpdate() {
  if (!isFly || flyHeight <= 0) return;
  const float ground = GetHeightByMask(ActorPosition(), WalkableMask());
  if (ground == minusInfinity) return;
  // Rising ground lifts the fly height for good: with a minimum of 2, ground going from 10 to 15
  // raises it from 12 to 17, and it stays 17 when the ground falls back to 10, where the offset
  // becomes 7.
  flyHeight = std::max(flyHeight, ground + min_fly_height);
  fly_offset = Vector3(0, flyHeight - ground, 0);
  // Starts without the old offsets, or they would be added again every frame.
  const Vector3 start = Unplaced();
  Place(Ground(start, start.y), true);
}

void MoveableObject::OnPhysicsStep() {
  if (isOnGround || !isSimpleJump || !qingGong) return;
  const Vector3 toTarget = Horizontal(moveTarget - ActorPosition());
  // Only the direction is passed on: a remainder of (3, 0, 4) gives (0.6, 0, 0.8). Right over the
  // target it is zero, which avoids dividing by a zero length.
  const Vector3 direction = toTarget.Magnitude() < 1e-5F ? Vector3::Zero : toTarget.Normalized();
  qingGong->AdjustMoveMent(direction.x, direction.z);
}

// Names registered twice are overloads, one taking a vector and one taking separate coordinates.
// `SetRotation` is overloaded in C++ too, so casts pick the form.
void MoveableObject::Describe(TypeBuilder<MoveableObject>& type) {
  using Self = MoveableObject;
  type.Field("moveSpeed", &Self::moveSpeed)
      .Field("offset", &Self::offset)
      .Field("checkWater", &Self::checkWater)
      .Field("waterHeight", &Self::waterHeight)
      .PublicField("isWalkFree", &Self::isWalkFree)
      .Field("isFly", &Self::isFly)
      .Field("fly_offset", &Self::fly_offset)
      .Field("flyHeight", &Self::flyHeight)
      .Field("min_fly_height", &Self::min_fly_height)
      .Field("max_fly_height", &Self::max_fly_height)
      .PublicField("enableQingGong", &Self::enableQingGong)
      .PublicField("checkBuilding", &Self::checkBuilding)
      .Field("jumpHorizonSpeed", &Self::jumpHorizonSpeed)
      .Field("isKeepGroundH", &Self::isKeepGroundH)
      .StaticProperty("heightDifference", &Self::HeightDifference, &Self::SetHeightDifference)
      .Method("MoveTo", &Self::MoveTo)
      .Method("MoveTo",
              [](Self& self, float x, float y, float z, float speed) {
                self.MoveTo({x, y, z}, speed);
              })
      .Method("RotateTo", &Self::RotateTo)
      .Method("RotateTo",
              [](Self& self, float x, float y, float z, float speed) {
                self.RotateTo({x, y, z}, speed);
              })
      .Method("StopMove", &Self::StopMove)
      .Method("StopRotate", &Self::StopRotate)
      .Method("SetMoveCallback", &Self::SetMoveCallback)
      .Method("SetRotateCallback", &Self::SetRotateCallback)
      .Method("GetIsRotating", &Self::GetIsRotating)
      .Method("SetPosition", &Self::SetPosition)
      .Method("SetPosition",
              [](Self& self, float x, float y, float z) {
                self.SetPosition({x, y, z});
              })
      .Method("SetOffset", &Self::SetOffset)
      .Method("SetOffset",
              [](Self& self, float x, float y, float z) {
                self.SetOffset({x, y, z});
              })
      .Method("GetOffset", &Self::GetOffset)
      .Method("GetOffsetY", &Self::GetOffsetY)
      .Method("SetFlyOffset", &Self::SetFlyOffset)
      .Method("SetFlyOffset",
              [](Self& self, float x, float y, float z) {
                self.SetFlyOffset({x, y, z});
              })
      .Property("CheckWater", &Self::CheckWater, &Self::SetCheckWater)
      .Property("WaterHeight", &Self::WaterHeight, &Self::SetWaterHeight)
      .Property("IsInWater", &Self::IsInWater)
      .Method("SetEnterWaterCallBack", &Self::SetEnterWaterCallBack)
      .Method("SetRotation", static_cast<void (Self::*)(float, float, float)>(&Self::SetRotation))
      .Method("SetRotation", static_cast<void (Self::*)(Quaternion)>(&Self::SetRotation))
      .Method("SetRotationOffset", &Self::SetRotationOffset)
      .Method("SetRotationX", &Self::SetRotationX)
      .Method("Reset", &Self::Reset)
      .Method("Height", &Self::Height)
      .Method("Height",
              [](const Self& self, int layer, float x, float y, float z) {
                // Coordinates of 0, 0, 0 ask about the actor's own position here, but about the
                // world origin in the static `GetHeightByMask`.
                return self.Height(layer, {x, y, z});
              })
      .Static("GetWalkableHeight", &Self::GetWalkableHeight)
      .Static("GetWalkableHeight",
              [](float x, float y, float z, int layer) {
                return GetWalkableHeight({x, y, z}, layer);
              })
      .Static("GetHeightByMask", &Self::GetHeightByMask)
      .Static("GetHeightByMask",
              [](float x, float y, float z, int layerMask) {
                return GetHeightByMask({x, y, z}, layerMask);
              })
      .Method("FixToGround", &Self::FixToGround)
      .Method("FixToGround",
              [](Self& self, float x, float y, float z) {
                // More than a query: with water checking on it updates `IsInWater` and may call
                // the water callback.
                return self.FixToGround({x, y, z});
              })
      .Property("IsFly", &Self::IsFly, &Self::SetIsFly)
      .Property("SetFlyHeight", &Self::FlyHeight, &Self::SetFlyHeight)
      .Property("MinFlyHeight", &Self::MinFlyHeight, &Self::SetMinFlyHeight)
      .Property("MaxFlyHeight", &Self::MaxFlyHeight, &Self::SetMaxFlyHeight)
      .Method("Jump", &Self::Jump)
      .Method("SimpleJump", &Self::SimpleJump)
      .Method("SimpleJump",
              [](Self& self, ActorQingGongObject& profile, float x, float y, float z, bool autoJump) {
                self.SimpleJump(profile, {x, y, z}, autoJump);
              })
      .Method("JumpFormAir", &Self::JumpFormAir)
      .Method("JumpFormAir",
              [](Self& self, float height, float x, float y, float z, ActorQingGongObject& profile, float progress) {
                // The target's y has no effect, since the aim is set to `height`.
                self.JumpFormAir(height, {x, y, z}, profile, progress);
              })
      .Method("SetQingGongTarget", &Self::SetQingGongTarget)
      .Method("SetQingGongTarget",
              [](Self& self, float x, float y, float z) {
                self.SetQingGongTarget({x, y, z});
              })
      .Method("AdjustMoveMent", &Self::AdjustMoveMent)
      .Method("ForceLanding", &Self::ForceLanding)
      .Method("StopQinggong", &Self::StopQinggong)
      .Method("SetGravityMultiplier", &Self::SetGravityMultiplier)
      .Method("SetDrag", &Self::SetDrag)
      .Property("JumpHorizonSpeed", &Self::JumpHorizonSpeed, &Self::SetJumpHorizonSpeed)
      .Static("SetGridFindWay", &Self::SetGridFindWay)
      .Static("SetLogicMap", &Self::SetLogicMap)
      .Method("SetStateChangeCallBack", &Self::SetStateChangeCallBack)
      .Method("SetIsKeepGroundH", &Self::SetIsKeepGroundH)
      .Property("IsOnGround", &Self::IsOnGround);
}

}  // namespace Halcyra
