#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Callback.h"
#include "engine/physics/Physics.h"

struct btDbvt;
struct btDbvtNode;

namespace Vell {

/// The enabled colliders, indexed by place. One that changed is placed anew by the next search.
class ColliderTree {
 public:
  ColliderTree();
  ~ColliderTree();

  void MarkStale(Collider& collider);
  void Remove(Collider& collider);
  /// Places the stale colliders.
  void Refresh();

  /// Visits the colliders whose boxes meet the region. The visitor may not change any.
  void ForEachIn(const Bounds& region, FunctionRef<void(Collider&)> visit);
  /// Fills `hits` with the nearest hits, in order, and returns how many there are.
  int Raycast(const Ray& ray, const RayFilter& filter, std::span<RaycastHit> hits);
  /// Visits every hit, in no order.
  void ForEachHit(const Ray& ray, const RayFilter& filter, FunctionRef<void(RaycastHit&)> visit);

 private:
  /// The visitor may shorten `filter.maxDistance` as it goes.
  static void Cast(const btDbvtNode& node, const Ray& ray, const RayFilter& filter,
                   FunctionRef<void(RaycastHit&)> visit);

  std::unique_ptr<btDbvt> tree;
  std::vector<Ref<Collider>> stale;
};

}  // namespace Vell
