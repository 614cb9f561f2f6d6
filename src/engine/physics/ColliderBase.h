#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {

/// What 3D and 2D colliders share: which others they are inside of, and telling the listeners when that changes.
///
/// Two colliders make a trigger pair when one is a trigger, their layers collide, and one is a mover: it belongs to a
/// `Rigidbody`, or has moved since its first physics step. So scenery does not set off the areas that stand on it.
/// Every entry is followed by an exit, also when a collider is switched off or destroyed.
class ColliderBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<ColliderBase>& type);

  /// A trigger reports what enters it and stops nothing.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);

  void OnTransformChanged() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override { Invalidate(); }

  /// Has the collider looked at again in the next physics step.
  virtual void Invalidate();
  /// Whether the two would report an overlap.
  bool CanPairWith(const ColliderBase& other) const;

  /// Appends the colliders that this one can pair with and overlaps.
  virtual void FindOverlaps(std::vector<Ref<ColliderBase>>& found) = 0;
  /// Tells the listeners on this collider's object.
  virtual void Announce(ColliderBase& other, bool entered) = 0;
  virtual bool HasBody() const { return false; }

 private:
  friend class TriggerTracker;

  void Pair(ColliderBase& other);
  void Unpair(ColliderBase& other);
  void DeliverAnnouncement(ColliderBase& other);

  std::vector<Ref<ColliderBase>> partners;   ///< Those it overlaps.
  std::vector<Ref<ColliderBase>> announced;  ///< Those whose entry its listeners have heard of.
  bool isTrigger = false;
  bool queued = false;
  bool settled = false;  ///< It has been through a physics step since it was enabled.
  bool hasMoved = false;
};

}  // namespace Vell
