/*
 * Finds colliders by region or by ray through a Bullet tree of enlarged boxes. Changed colliders
 * wait in a list until a search calls Refresh, which moves, inserts or removes their leaves, so
 * many changes between two searches cost one placement. Both ray searches go through ForEachHit
 * and Cast, which read the filter by reference at each node; Raycast uses that to shorten the ray
 * while the search is running.
 */
#include "engine/physics/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace Vell {
namespace {

/// A collider can move this far before its place in the tree changes. It also keeps rays clear of the surface.
constexpr float slack = 0.25F;

btDbvtVolume ToVolume(const Bounds& bounds) {
  return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

/// A stretch of a ray, by distance from its origin.
struct Stretch {
  float from;
  float to;
};

// Cuts the stretch down to the part inside the box, one axis at a time. From 0 with speed 2, a box
// from 4 to 6 leaves 2 to 3. With a negative speed the high side is met first, so the two swap. A
// speed of zero cannot be divided by: the ray then stays between the two sides or misses the box.
std::optional<Stretch> Clip(const Ray& ray, Stretch stretch, const btDbvtVolume& box) {
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.Mins()[axis] - ray.origin[axis];
    const float high = box.Maxs()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    stretch.from = std::max(stretch.from, (speed > 0 ? low : high) / speed);
    stretch.to = std::min(stretch.to, (speed > 0 ? high : low) / speed);
  }
  return stretch.from <= stretch.to ? std::optional(stretch) : std::nullopt;
}

// These boxes are larger than the colliders, so a visited collider may still lie outside the
// region.
void VisitLeaves(const btDbvtNode& node, const btDbvtVolume& region, FunctionRef<void(Collider&)> visit) {
  if (!Intersect(node.volume, region)) return;
  if (node.isleaf()) return visit(*static_cast<Collider*>(node.data));
  for (const btDbvtNode* child : node.childs) VisitLeaves(*child, region, visit);
}

}  // namespace

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()) {}
ColliderTree::~ColliderTree() = default;

void ColliderTree::MarkStale(Collider& collider) {
  if (!std::exchange(collider.stale, true)) stale.emplace_back(collider);
}

void ColliderTree::Remove(Collider& collider) {
  if (collider.leaf) tree->remove(std::exchange(collider.leaf, nullptr));
}

void ColliderTree::Refresh() {
  if (stale.empty()) return;
  int added = 0;
  for (const Ref<Collider>& handle : stale) {
    Collider* collider = handle.Get();
    if (!collider) continue;
    collider->stale = false;
    const std::optional<Bounds> bounds = collider->IsActiveAndEnabled() ? collider->Place() : std::nullopt;
    if (!bounds || !bounds->center.IsFinite() || !bounds->extents.IsFinite()) {
      Remove(*collider);
      continue;
    }
    collider->bounds = *bounds;
    Bounds clear = *bounds;
    clear.Expand(slack / 4);
    // The leaf stays while it still holds the collider with a small margin. A collider that shrank
    // keeps its larger box, which costs some extra tests but misses nothing.
    if (collider->leaf && collider->leaf->volume.Contain(ToVolume(clear))) continue;
    clear.Expand(slack * 2);
    btDbvtVolume volume = ToVolume(clear);
    if (collider->leaf) {
      tree->update(collider->leaf, volume);
    } else {
      collider->leaf = tree->insert(volume, collider);
      ++added;
    }
  }
  stale.clear();
  // A scene lists its colliders in rows, and adding them in that order makes a lopsided tree.
  constexpr int leavesPairedByHand = 4;
  // Rebuilding pays only when most leaves are new: 6 added out of 10 rebuild the tree, 5 do not.
  if (added > tree->m_leaves / 2) tree->optimizeTopDown(leavesPairedByHand);
}

void ColliderTree::ForEachIn(const Bounds& region, FunctionRef<void(Collider&)> visit) {
  Refresh();
  if (tree->m_root) VisitLeaves(*tree->m_root, ToVolume(region), visit);
}

int ColliderTree::Raycast(const Ray& ray, const RayFilter& filter, std::span<RaycastHit> hits) {
  if (hits.empty()) return 0;
  // A copy, because the search distance shrinks once the span is full. With room for two, hits at
  // 5 and 8 followed by one at 3 leave 3 and 5, and nothing beyond 5 is looked for any more.
  RayFilter narrowing = filter;
  size_t count = 0;
  ForEachHit(ray, narrowing, [&](RaycastHit& hit) {
    if (count == hits.size() && hit.distance >= hits.back().distance) return;
    count = std::min(count + 1, hits.size());
    size_t place = count - 1;
    for (; place > 0 && hits[place - 1].distance > hit.distance; --place) hits[place] = std::move(hits[place - 1]);
    hits[place] = std::move(hit);
    if (count == hits.size()) narrowing.maxDistance = hits.back().distance;
  });
  return static_cast<int>(count);
}

void ColliderTree::ForEachHit(const Ray& ray, const RayFilter& filter, FunctionRef<void(RaycastHit&)> visit) {
  Refresh();
  // A NaN distance fails the test below as well. An infinite one is fine, since each box cuts the
  // ray to a stretch of its own.
  const bool usable = ray.origin.IsFinite() && ray.direction.IsFinite() && ray.direction != Vector3::Zero;
  if (tree->m_root && usable && filter.maxDistance >= 0) Cast(*tree->m_root, ray, filter, visit);
}

void ColliderTree::Cast(const btDbvtNode& node, const Ray& ray, const RayFilter& filter,
                        FunctionRef<void(RaycastHit&)> visit) {
  const std::optional<Stretch> stretch = Clip(ray, {0, filter.maxDistance}, node.volume);
  if (!stretch) return;
  if (node.isinternal()) {
    for (const btDbvtNode* child : node.childs) Cast(*child, ray, filter, visit);
    return;
  }
  Collider& collider = *static_cast<Collider*>(node.data);
  if (!filter.layers.Contains(collider.GetGameObject().Layer())) return;
  if (collider.IsTrigger() && !filter.hitTriggers) return;

  // Starting next to the collider keeps the point exact for a ray that comes from far away.
  Ray near = ray;
  near.origin = ray.GetPoint(stretch->from);
  if (const auto entry = collider.Intersect(near, stretch->to - stretch->from)) {
    // The distance is counted from the original origin again: a box entered at 100 and a surface
    // 0.3 further on give 100.3.
    RaycastHit hit{near.GetPoint(entry->distance), entry->normal, stretch->from + entry->distance, collider};
    visit(hit);
  }
}

}  // namespace Vell
