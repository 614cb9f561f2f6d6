#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Callback.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"

namespace Vell {
class Rigidbody;
}  // namespace Vell

namespace Halcyra {

class GridFindWay;

/// The phases of a light-body jump.
enum class QingGongState : int32_t {
  None = 0,           ///< Just started, or stopped.
  Up = 1,             ///< Rising.
  Down = 2,           ///< Falling.
  ReadyToGround = 3,  ///< The ground is near below; once a jump.
  OnGround = 4,       ///< Landed.
  Stop = 5,           ///< Stopped by command and put back.
};

/// A jump profile: vertical and forward speed, in units per second, over the seconds since the jump began.
class ActorQingGongObject final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<ActorQingGongObject>& type);

  /// The last key of the longer enabled curve, worked out once; 0 when neither takes part.
  float Time();

  /// Upward speed, in units per second, over the seconds since the jump began; while it runs it replaces gravity.
  Vell::AnimationCurve verticalCurve;
  /// Forward speed, in units per second, over the seconds since the jump began; it stops driving once the actor falls.
  Vell::AnimationCurve horizonCurve;
  bool enableVerticalCurve = false;  ///< Whether a jump follows `verticalCurve`; without it, gravity alone acts.
  bool enableHorizonCurve = false;   ///< Whether a jump follows `horizonCurve`; without it, no forward drive.
  float time = 0;                    ///< The cached length; 0 until worked out.
};

/// Carries an actor through the air while enabled: it gives the actor a physics body and drives its velocity at each
/// physics step from a jump profile, adds gravity itself, steers toward an input direction, keeps off the map's border
/// cells, and reports each phase. It lands when the fall is broken, when the actor is stuck for a second, or, put back
/// where the jump began, after falling for three seconds over nothing. `MoveableObject` enables it for a jump or a fall
/// and disables it on `OnGround` or `Stop`, which removes the body.
class ActorQingGong final : public Vell::Behaviour {
 public:
  using StateCallback = Vell::Callback<void(QingGongState)>;

  static void Describe(Vell::TypeBuilder<ActorQingGong>& type);

  /// Starts a jump whose `progress` (0 to 1) is already behind.
  void AddJumpForce(ActorQingGongObject& profile, float progress);
  /// Steers toward (fx, 0, fy), at most of length 1. Ignored during a forced landing.
  void AdjustMoveMent(float fx, float fy);
  /// Drops at ten units a second or faster, under fourfold gravity, with no steering; once a jump.
  void ForceLanding();
  /// Ends the jump where it began and reports `Stop`.
  void StopQinggong();
  /// Ends the forward motion; the fall goes on.
  void StopForwardMove();

  float Drag() const { return drag; }
  void SetDrag(float value);
  /// The actor's body, set up for the jump on first use.
  Vell::Rigidbody& M_Rigidbody();
  void SetStateChangeCallBack(StateCallback callback) { stateCallBack = std::move(callback); }
  QingGongState State() const { return curState; }

  /// The map that every jump keeps to; none lets every area test fail.
  static void SetGridFindWay(std::shared_ptr<GridFindWay> grid);
  /// World x and z to cells: the cell of (x, z) is ((x - originX) / width, (z - originY) / height), truncated.
  static void SetLogicMap(int originX, int originY, int width, int height);
  /// Whether something may stand on the position's cell.
  static bool IsValidArea(Vell::Vector3 position);
  static bool IsTunnelArea(Vell::Vector3 position);

  float forwardSpeed = 0;         ///< Units per second while falling.
  float m_GravityMultiplier = 1;  ///< Scales gravity.
  float turnSpeed = 1000;         ///< Steering gain: degrees per radian of the input's bearing per second.
  bool autoJump = false;          ///< May cross border cells; its forward motion ends on leaving walkable cells.
  StateCallback stateCallBack;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  static std::optional<std::tuple<int, int>> WorldToLogic(float x, float z);
  static bool IsBorder(Vell::Vector3 position);

  bool CurveRunning() const { return verticalCurve || horizonCurve; }
  /// Reports a state; false when the report ended the jump or its object.
  bool Report(QingGongState state);
  void NormalStep(Vell::Rigidbody& body);
  /// False when a report ended the jump.
  bool CheckGround();
  void Turn();
  void DriveForward(Vell::Rigidbody& body);
  void Land();
  /// Puts the actor where the jump began, or failing that where it was when last enabled.
  void PutBack();
  /// The curve's value at the time since the jump began; the curve ends once that reaches its last key.
  float Sample(std::optional<Vell::AnimationCurve>& curve) const;

  /// The body's drag during the jump, slowing it by 1 / (1 + drag × seconds); 0 for none, negatives count as 0.
  float drag = 0;
  Vell::Ref<Vell::Rigidbody> m_Rigidbody;
  bool m_IsGrounded = true;            ///< Resting: with no curve left, a step does nothing further.
  float m_GroundCheckDistance = 0.3F;  ///< The ground probe's length once the ground is near.
  QingGongState curState = QingGongState::None;
  Vell::Vector3 inputDir;  ///< In world space; y is 0.
  std::optional<Vell::AnimationCurve> verticalCurve;
  std::optional<Vell::AnimationCurve> horizonCurve;
  float stuckTimer = 0;  ///< Seconds without curves below half a unit a second, over the jump.
  float timer = 0;       ///< The physics time the curves count from.
  bool isForceLand = false;
  std::optional<Vell::Vector3> lastValidPos;  ///< Where the last jump began on a walkable cell.
  std::optional<Vell::Vector3> enabledPos;    ///< Where the actor was when this was last enabled.
  float downTimer = 0;                        ///< Seconds of falling with no ground within reach.
  float lastFallingSpeed = 0;
  bool readyToGround = false;  ///< `ReadyToGround` was reported for this jump.
};

}  // namespace Halcyra
