#pragma once

#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// Sits on an actor's root: names its attach points and seats it on a mount. A riding mount carries the rider's seat
/// point (attach point 8) on its "mount_point" and follows the rider's "status" and "speed"; a fight mount carries the
/// actor's seat (attach point 5) there. The scripts drive the short hop onto the mount with `JumpUp`.
class ActorAttachment final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorAttachment>& type);

  /// The hash of the animator parameter "status", the integer that a riding mount copies from its rider.
  static int AnimationIDStatus();
  /// The hash of the animator parameter "speed", the number that a riding mount copies from its rider.
  static int AnimationIDSpeed();
  /// The hash of the animator flag "mount", which is true while the actor sits on a mount.
  static int AnimationIDMount();

  int Prof() const { return prof; }
  /// The attach point at that index; the actor's own transform when there is none.
  Vell::Transform& GetAttachPoint(int index);
  /// Whether the actor sits on a mount.
  bool HasMount() const { return static_cast<bool>(mount); }
  /// The mount the actor sits on; nil when it is on foot.
  Vell::Ref<Vell::GameObject> GetMount() const { return mount; }
  /// Dismounts first when mounted.
  void AddMount(const Vell::Ref<Vell::GameObject>& value);
  /// Seats the actor's own seat (attach point 5) on the mount's "mount_point", the mount following nothing of the
  /// rider's animation. Dismounts first when mounted.
  void AddFightMount(const Vell::Ref<Vell::GameObject>& value);
  /// Puts the actor back at its parent's origin and tells the animator; nothing when not mounted.
  void RemoveMount();
  /// The hop for the next frame: 3 puts the actor at its seat, 2 moves it a fifth of the way per frame time, 1 a
  /// share of the way at the height it had, 0 none.
  void JumpUp(int state);
  /// Whether dismounting fires the animator's "MountDown" trigger.
  void SetMountUpTriggerEnable(bool value) { enable = value; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void Seat(const Vell::Ref<Vell::GameObject>& value, int seatIndex);
  Vell::Transform* AttachPointAt(int index) const;
  bool IsSeated() const { return mountPoint && mountAttach && mount; }
  void Hop(Vell::Transform& transform) const;
  void Ride(Vell::Transform& transform);

  int prof = 0;  ///< The actor's profession.
  /// The actor's attach points by index: 5 its seat on a fight mount, 8 its seat on a riding mount. An empty entry
  /// stands for the actor's own transform.
  std::vector<Vell::Ref<Vell::Transform>> attachPoints;
  AssetID testWeapon = AssetID::Empty;   ///< A weapon to try the template with; not read at run time.
  AssetID testWeapon2 = AssetID::Empty;  ///< A second weapon to try the template with; not read at run time.
  AssetID testMount = AssetID::Empty;    ///< A mount to try the template with; not read at run time.
  AssetID testWing = AssetID::Empty;     ///< Wings to try the template with; not read at run time.
  Vell::Ref<Vell::Animator> animator;
  Vell::Ref<Vell::GameObject> mount;
  Vell::Ref<Vell::Animator> mountAnimator;
  Vell::Ref<Vell::Transform> mountAttach;  ///< The rider's point that sits on the mount.
  Vell::Ref<Vell::Transform> mountPoint;   ///< The mount's point that carries the rider.
  int jumpState = 0;
  Vell::Vector3 lastPos;    ///< The local position when last mounted or dismounted.
  Vell::Vector3 targetPos;  ///< The local position at the end of the hop.
  bool enable = true;
  Vell::Vector3 offSet{0, 2, 0};  ///< The root relative to the riding seat, measured at the start.
  bool isFightMount = false;
};

}  // namespace Halcyra
