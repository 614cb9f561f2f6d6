/*
 * Drives a jumping actor through a rigidbody on each physics step, using optional curves for
 * vertical and forward speed and its own gravity when no vertical curve is set. AddJumpForce loads
 * the curves and a shared start time; the step then checks for a stuck or endless fall, probes the
 * ground, turns, moves forward and reports state changes. A static grid shared by all jumps tells
 * where the actor may stand and where borders stop it. State reports go to a callback that may
 * disable the component and so destroy the body, which is why code stops after a failed report.
 */
#include "actors/movement/ActorQingGong.h"

#include <algorithm>
#include <cmath>

#include "core/layers/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/paths/GridFindWay.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float stuckSpeed = 0.5F;
constexpr float stuckSeconds = 1;
constexpr float longestFall = 3;
constexpr float fallProbeDrop = 2;
constexpr float fallProbeLength = 1000;
constexpr float groundProbeRise = 0.1F;
constexpr float groundProbeLength = 3;
constexpr float borderProbeStride = 0.5F;
constexpr float forcedFallSpeed = -10;

/// The map that all jumps share.
struct JumpMap : Singleton<JumpMap> {
  // While this is null, the three area queries all answer false.
  std::shared_ptr<GridFindWay> grid;
  int originX = 0;
  int originY = 0;
  int width = 0;
  int height = 0;
};

Vector3 WithHorizontal(Vector3 horizontal, float vy) { return {horizontal.x, vy, horizontal.z}; }

}  // namespace

float ActorQingGongObject::Time() {
  // Zero means not computed yet. The result is the longer of the enabled curves, so 1.2 and 0.8
  // seconds give 1.2, and it is kept even if the curves change later.
  if (time != 0) return time;
  time = std::max(enableVerticalCurve ? verticalCurve.Duration() : 0, enableHorizonCurve ? horizonCurve.Duration() : 0);
  return time;
}

void ActorQingGong::SetGridFindWay(std::shared_ptr<GridFindWay> grid) { JumpMap::Instance().grid = std::move(grid); }

void ActorQingGong::SetLogicMap(int originX, int originY, int width, int height) {
  JumpMap& map = JumpMap::Instance();
  map.originX = originX;
  map.originY = originY;
  map.width = width;
  map.height = height;
}

// A mapping of cell size 0, or a point so far out that its cell number is not an int, lies outside the grid.
std::optional<std::tuple<int, int>> ActorQingGong::WorldToLogic(float x, float z) {
  const JumpMap& map = JumpMap::Instance();
  if (map.width == 0 || map.height == 0) return std::nullopt;
  // With origin 10 and cell width 2, x = 17 gives 3.5 before conversion to a cell number.
  const double cellX = (static_cast<double>(x) - map.originX) / map.width;
  const double cellY = (static_cast<double>(z) - map.originY) / map.height;
  constexpr double limit = 2147483647.0;
  if (!std::isfinite(cellX) || !std::isfinite(cellY) || std::abs(cellX) >= limit || std::abs(cellY) >= limit) {
    return std::nullopt;
  }
  return std::tuple(Math::ToInt(cellX), Math::ToInt(cellY));
}

bool ActorQingGong::IsValidArea(Vector3 position) {
  const auto& grid = JumpMap::Instance().grid;
  const auto cell = grid ? WorldToLogic(position.x, position.z) : std::nullopt;
  return cell && !grid->IsBlock(std::get<0>(*cell), std::get<1>(*cell), false, false);
}

bool ActorQingGong::IsTunnelArea(Vector3 position) {
  const auto& grid = JumpMap::Instance().grid;
  const auto cell = grid ? WorldToLogic(position.x, position.z) : std::nullopt;
  return cell && grid->IsTunnelArea(std::get<0>(*cell), std::get<1>(*cell));
}

bool ActorQingGong::IsBorder(Vector3 position) {
  const auto& grid = JumpMap::Instance().grid;
  const auto cell = grid ? WorldToLogic(position.x, position.z) : std::nullopt;
  return cell && grid->IsBorder(std::get<0>(*cell), std::get<1>(*cell));
}

void ActorQingGong::SetDrag(float value) {
  if (value == drag) return;
  drag = value;
  if (m_Rigidbody) m_Rigidbody->SetDrag(drag);
}

Rigidbody& ActorQingGong::M_Rigidbody() {
  if (m_Rigidbody) return *m_Rigidbody;
  Rigidbody& body = GetGameObject().GetOrAddComponent<Rigidbody>();
  // Gravity is off because NormalStep adds its own, scaled force.
  body.SetUseGravity(false);
  body.SetInterpolate(true);
  body.SetDrag(drag);
  if (Collider* collider = GetGameObject().GetComponentInChildren<Collider>()) {
    Ref<PhysicsMaterial> slippery = Create<PhysicsMaterial>();
    slippery->staticFriction = slippery->dynamicFriction = slippery->bounciness = 0;
    // Multiplying by a zero factor leaves no friction or bounce at a contact, whatever the other
    // surface has.
    slippery->frictionCombine = slippery->bounceCombine = PhysicsCombine::Multiply;
    collider->SetMaterial(std::move(slippery));
  }
  m_Rigidbody = &body;
  return body;
}

void ActorQingGong::AddJumpForce(ActorQingGongObject& profile, float progress) {
  verticalCurve.reset();
  if (profile.enableVerticalCurve) verticalCurve = profile.verticalCurve;
  horizonCurve.reset();
  if (profile.enableHorizonCurve) {
    inputDir = Vector3::Zero;
    horizonCurve = profile.horizonCurve;
  }
  stuckTimer = 0;
  lastFallingSpeed = 0;
  readyToGround = false;
  // Moves the start back so that the curves begin partway: a profile of 2 seconds at progress 0.25
  // starts 0.5 seconds in.
  timer = Time::GameTime() - profile.Time() * progress;
  // Forgets the last direction, so that a second jump made while still rising reports Up again.
  curState = QingGongState::None;
  // PutBack returns here. A start from invalid ground keeps the earlier place.
  const Vector3 position = GetTransform().Position();
  if (IsValidArea(position)) lastValidPos = position;
}

void ActorQingGong::AdjustMoveMent(float fx, float fy) {
  if (isForceLand) return;
  inputDir = Vector3(fx, 0, fy);
  // Caps diagonal input at length 1, so (1, 1) becomes about (0.71, 0.71); weaker input stays as
  // it is.
  if (inputDir.SqrMagnitude() > 1) inputDir = inputDir.Normalized();
}

void ActorQingGong::ForceLanding() {
  // The flag holds until the next enable, and meanwhile AdjustMoveMent ignores input.
  if (isForceLand) return;
  isForceLand = true;
  verticalCurve.reset();
  horizonCurve.reset();
  Rigidbody& body = M_Rigidbody();
  // Keeps a fall that is already faster: 5 or -3 becomes -10, while -15 stays.
  body.SetVelocity({0, std::min(body.Velocity().y, forcedFallSpeed), 0});
}

void ActorQingGong::StopQinggong() {
  verticalCurve.reset();
  horizonCurve.reset();
  m_IsGrounded = true;
  curState = QingGongState::None;
  if (m_Rigidbody) m_Rigidbody->SetVelocity(Vector3::Zero);
  PutBack();
  // Reported last, once speed and position are settled, because the callback may disable this
  // component.
  Report(QingGongState::Stop);
}

void ActorQingGong::StopForwardMove() {
  horizonCurve.reset();
  // Without this, the next falling step would set the forward speed again.
  forwardSpeed = 0;
  Rigidbody& body = M_Rigidbody();
  body.SetVelocity({0, body.Velocity().y, 0});
}

void ActorQingGong::PutBack() {
  // Prefers the last valid jump start, then the position at enable, and does nothing if neither is
  // set.
  if (const auto& place = lastValidPos ? lastValidPos : enabledPos) GetTransform().SetPosition(*place);
}

void ActorQingGong::OnEnable() {
  curState = QingGongState::None;
  stuckTimer = downTimer = lastFallingSpeed = 0;
  isForceLand = autoJump = readyToGround = false;
  inputDir = Vector3::Zero;
  enabledPos = GetTransform().Position();
  if (auto* animator = GetComponent<Animator>()) animator->SetCulling(AnimatorCulling::AlwaysAnimate);
}

void ActorQingGong::OnDisable() {
  // Removed at once, and the pointer cleared below, so that the next use of M_Rigidbody builds a
  // fresh body.
  if (m_Rigidbody) DestroyImmediate(m_Rigidbody);
  m_Rigidbody = nullptr;
}

bool ActorQingGong::Report(QingGongState state) {
  stateCallBack(state);
  // False tells the caller that the callback ended the jump, so it must not touch the body any
  // more.
  return IsActiveAndEnabled();
}

void ActorQingGong::OnPhysicsStep() {
  Rigidbody& body = M_Rigidbody();
  const float step = Time::FixedDeltaTime();
  const float vy = body.Velocity().y;
  if (!CurveRunning() && std::abs(vy) < stuckSpeed) {
    // Slow time adds up over the whole jump; a faster step in between doesn't reset it.
    stuckTimer += step;
    if (stuckTimer >= stuckSeconds) return Land();
  }
  if (curState != QingGongState::Down) return NormalStep(body);
  // A free fall only gets faster, so a rise in vertical speed, say from -8 to -2, means that
  // something caught the body.
  if (vy > lastFallingSpeed) return Land();
  lastFallingSpeed = vy;
  const Ray down(GetTransform().Position() - Vector3(0, fallProbeDrop, 0), Vector3::Down);
  // Counts time with nothing below. Beyond 3 seconds in one fall, the actor is put back and
  // landed.
  if (!Physics::Raycast(down, {.maxDistance = fallProbeLength})) downTimer += step;
  if (downTimer <= longestFall) return NormalStep(body);
  PutBack();
  Land();
}

void ActorQingGong::NormalStep(Rigidbody& body) {
  if (!CheckGround()) return;
  // After a landing the body is left alone until the ground probe misses or a curve runs.
  if (m_IsGrounded && !CurveRunning()) return;
  // A vertical curve sets the speed outright, so gravity applies only without one. A forced
  // landing falls with four times the pull.
  if (!verticalCurve) body.AddForce(Physics::Gravity() * m_GravityMultiplier * (isForceLand ? 4.0F : 1.0F));
  Turn();
  if (!isForceLand) DriveForward(body);
  if (verticalCurve) {
    const float vy = Sample(verticalCurve);
    body.SetVelocity(WithHorizontal(body.Velocity(), vy));
  }
  const float vy = body.Velocity().y;
  // At exactly zero speed the previous state stays, so the top of a jump reports nothing by
  // itself.
  const QingGongState state = vy > 0 ? QingGongState::Up : vy < 0 ? QingGongState::Down : curState;
  if (state == curState) return;
  curState = state;
  if (state == QingGongState::Down) downTimer = 0;
  Report(state);
}

bool ActorQingGong::CheckGround() {
  // The ground just left would still be within the ray's reach, so a rising actor skips the probe.
  if (curState == QingGongState::Up) {
    m_IsGrounded = false;
    return true;
  }
  // Characters and clickable objects don't count as ground.
  const LayerMask layers = ~(Layers::Mask(GameLayers::Role()) | Layers::Mask(GameLayers::MainRole()) |
                             Layers::Mask(GameLayers::Clickable()));
  // The long ray announces the coming ground early; after that the configured distance decides.
  const float length = readyToGround ? m_GroundCheckDistance : groundProbeLength;
  const Ray down(GetTransform().Position() + Vector3(0, groundProbeRise, 0), Vector3::Down);
  if (!Physics::Raycast(down, {.maxDistance = length, .layers = layers})) {
    m_IsGrounded = false;
    return true;
  }
  if (readyToGround || verticalCurve) return true;
  readyToGround = true;
  return Report(QingGongState::ReadyToGround);
}

void ActorQingGong::Turn() {
  if (isForceLand || inputDir.SqrMagnitude() <= 0.01F) return;
  Transform& transform = GetTransform();
  const Vector3 local = transform.InverseTransformDirection(inputDir);
  // The angle in radians times turnSpeed gives degrees per second, so the turn eases off as it
  // nears the input. Input straight to the right at turnSpeed 100 and a step of 0.02 turns 100 *
  // 1.571 * 0.02, about 3.1 degrees.
  const float degrees = turnSpeed * std::atan2(local.x, local.z) * Time::FixedDeltaTime();
  transform.Rotate({0, degrees, 0});
}

void ActorQingGong::DriveForward(Rigidbody& body) {
  Transform& transform = GetTransform();
  if (curState == QingGongState::Down) {
    body.SetVelocity(WithHorizontal(transform.Forward() * forwardSpeed, body.Velocity().y));
  }
  const Vector3 position = transform.Position();
  const Vector3 stride = body.Velocity() * Time::FixedDeltaTime();
  const Vector3 heading = stride.Normalized();
  const float reach = stride.Magnitude();
  // Probes along the step so that a fast body can't skip a thin border: a stride of 1.2 checks 0,
  // 0.5 and 1.0.
  for (float along = 0; along <= reach; along += borderProbeStride) {
    if (!IsBorder(position + heading * along)) continue;
    // An automatic jump may cross borders; other jumps lose their horizontal speed here.
    if (autoJump) break;
    body.SetVelocity({0, body.Velocity().y, 0});
    return;
  }
  if (curState != QingGongState::Down && horizonCurve) {
    const float speed = Sample(horizonCurve);
    body.SetVelocity(WithHorizontal(transform.Forward() * speed, body.Velocity().y));
  }
  if (autoJump && IsValidArea(position) && !IsValidArea(position + stride)) {
    StopForwardMove();
    autoJump = false;
  }
}

float ActorQingGong::Sample(std::optional<AnimationCurve>& curve) const {
  float elapsed = Time::GameTime() - timer;
  const float end = curve->Duration();
  const bool ended = elapsed >= end;
  // Past the end, the curve's last value is used once and the curve is then dropped. At 1.25
  // seconds into a curve of 1.2, it samples 1.2. The caller must pass a curve that is set.
  if (ended) elapsed = end;
  const float value = curve->Evaluate(elapsed);
  if (ended) curve.reset();
  return value;
}

// Landing leaves the body moving; the movement component disables this on `OnGround`, which removes the body.
void ActorQingGong::Land() {
  m_IsGrounded = true;
  if (!stateCallBack) return;
  // A listener thus gets ReadyToGround before OnGround even when the ground probe never announced
  // it.
  if (!readyToGround) {
    readyToGround = true;
    if (!Report(QingGongState::ReadyToGround)) return;
  }
  Report(QingGongState::OnGround);
}

void ActorQingGongObject::Describe(TypeBuilder<ActorQingGongObject>& type) {
  type.Constructor()
      .Field("verticalCurve", &ActorQingGongObject::verticalCurve)
      .Field("horizonCurve", &ActorQingGongObject::horizonCurve)
      .Field("enableVerticalCurve", &ActorQingGongObject::enableVerticalCurve)
      .Field("enableHorizonCurve", &ActorQingGongObject::enableHorizonCurve)
      .Field("time", &ActorQingGongObject::time)
      .Property("VerticalCurve", &ActorQingGongObject::verticalCurve)
      .Property("HorizonCurve", &ActorQingGongObject::horizonCurve)
      .Property("EnableVerticalCurve", &ActorQingGongObject::enableVerticalCurve)
      .Property("EnableHorizonCurve", &ActorQingGongObject::enableHorizonCurve)
      .Property("Time", &ActorQingGongObject::Time);
}

void ActorQingGong::Describe(TypeBuilder<ActorQingGong>& type) {
  type.Field("forwardSpeed", &ActorQingGong::forwardSpeed)
      .Field("m_GravityMultiplier", &ActorQingGong::m_GravityMultiplier)
      .Field("turnSpeed", &ActorQingGong::turnSpeed)
      .Field("drag", &ActorQingGong::drag)
      .Field("autoJump", &ActorQingGong::autoJump)
      .Field("m_GroundCheckDistance", &ActorQingGong::m_GroundCheckDistance)
      .Unnamed();
}

}  // namespace Halcyra
