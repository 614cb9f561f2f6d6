#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/physics/ColliderBase.h"

namespace Vell {

/// An outline in the world's x-y plane. It answers point tests and makes trigger pairs; there are no 2D bodies.
class Collider2D : public ColliderBase {
 public:
  static void Describe(TypeBuilder<Collider2D>& type);

  /// Shifts the outline, in its object's space.
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value);

  /// Whether the world point is inside; false while the collider is off.
  bool OverlapPoint(Vector2 point);

 protected:
  void Invalidate() override;
  /// Replaces `corners` with the outline's, in its object's space and without the offset.
  virtual void GetOutline(std::vector<Vector2>& corners) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FindOverlaps(std::vector<Ref<ColliderBase>>& found) override;
  void Announce(ColliderBase& other, bool entered) override;

  void Place();
  bool Overlaps(Collider2D& other);

  Vector2 offset;
  std::vector<Vector2> worldOutline;
  Rect worldBounds;
  bool stale = true;
};

}  // namespace Vell
