/*
 * Tests 2D outlines against points and each other, without a tree: FindOverlaps goes through the
 * whole list of enabled colliders that OnEnable and OnDisable maintain. Invalidate only sets
 * `stale`, and Place rebuilds the world outline and its box when next needed. Both must be placed
 * before they are compared.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <span>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerListener.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

using Outline = std::span<const Vector2>;

// The last corner is followed by the first, which closes the outline.
Vector2 CornerAfter(Outline outline, size_t index) { return outline[(index + 1) % outline.size()]; }

/// By the even-odd rule, so the outline may be concave.
bool Encloses(Outline outline, Vector2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = CornerAfter(outline, i);
    // Counts the edges to the right of the point. The first test takes one end of an edge as above
    // and the other as not, so a corner level with the point is not counted twice and `b.y - a.y`
    // is never zero here. In a square from 0 to 2, the point (1, 1) has only the right edge beyond
    // it: one flip, inside.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

/// Whether the line through `a` and `b` has `c` and `d` on different sides, or one of them on it.
bool Separates(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float first = Vector2::Cross(b - a, c - a);
  const float second = Vector2::Cross(b - a, d - a);
  // Opposite signs, or a single zero, count. Two zeros, where all four points lie on one line, are
  // ruled out by the second test.
  return first * second <= 0 && first != second;
}

bool EdgesMeet(Outline one, Outline other) {
  for (size_t i = 0; i < one.size(); ++i) {
    for (size_t j = 0; j < other.size(); ++j) {
      // Both directions are needed: an edge may lie across the other's line and still be far from
      // the other edge.
      if (Separates(one[i], CornerAfter(one, i), other[j], CornerAfter(other, j)) &&
          Separates(other[j], CornerAfter(other, j), one[i], CornerAfter(one, i))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void Collider2D::SetOffset(Vector2 value) {
  offset = value;
  Invalidate();
}

bool Collider2D::OverlapPoint(Vector2 point) {
  if (!IsActiveAndEnabled()) return false;
  Place();
  return Encloses(worldOutline, point);
}

void Collider2D::Invalidate() {
  // Set before the base class reacts, so that a test made from there places the outline anew.
  stale = true;
  ColliderBase::Invalidate();
}

void Collider2D::OnEnable() {
  PhysicsWorld::Instance().Colliders2D().emplace_back(this);
  ColliderBase::OnEnable();
}

void Collider2D::OnDisable() {
  std::erase(PhysicsWorld::Instance().Colliders2D(), this);
  ColliderBase::OnDisable();
}

void Collider2D::Place() {
  if (!std::exchange(stale, false)) return;
  GetOutline(worldOutline);
  // Inverted infinities let the first corner set both limits.
  Vector2 min = Vector2::One * Math::Infinity;
  Vector2 max = -min;
  for (Vector2& corner : worldOutline) {
    // The offset is added before the transform, so it turns and scales with the object.
    corner = GetTransform().TransformPoint(Vector3(corner + offset)).XY();
    min = Vector2::Min(min, corner);
    max = Vector2::Max(max, corner);
  }
  worldBounds = Rect::MinMax(min, max);
}

// Places `other` but not itself; the caller must have done that.
bool Collider2D::Overlaps(Collider2D& other) {
  other.Place();
  if (worldOutline.size() < 3 || other.worldOutline.size() < 3 || !worldBounds.Overlaps(other.worldBounds))
    return false;
  // One corner each is enough to find an outline wholly within the other; otherwise overlapping
  // outlines have edges that meet.
  return Encloses(worldOutline, other.worldOutline[0]) || Encloses(other.worldOutline, worldOutline[0]) ||
         EdgesMeet(worldOutline, other.worldOutline);
}

void Collider2D::FindOverlaps(std::vector<Ref<ColliderBase>>& found) {
  Place();
  for (const Ref<Collider2D>& other : PhysicsWorld::Instance().Colliders2D()) {
    if (CanPairWith(*other) && Overlaps(*other)) found.emplace_back(other);
  }
}

void Collider2D::Announce(ColliderBase& other, bool entered) {
  // Picks the callback once for all listeners on this object.
  const auto callback = entered ? &TriggerListener::OnTriggerEnter2D : &TriggerListener::OnTriggerExit2D;
  GetGameObject().ForEachComponent<TriggerListener>(
      [&](TriggerListener& listener) { (listener.*callback)(static_cast<Collider2D&>(other)); });
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  type.Field("offset", &Collider2D::offset)
      .Property("Offset", &Collider2D::Offset, &Collider2D::SetOffset)
      .Method("OverlapPoint", &Collider2D::OverlapPoint);
}

}  // namespace Vell
