#pragma once

#include <optional>

#include "engine/base/Bounds.h"
#include "engine/base/Ray.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"

class btConvexShape;
class btTransform;
struct btDbvtNode;

namespace Vell {

class Rigidbody;

/// A solid or a trigger volume that follows its object. It costs nothing while it stands still.
class Collider : public ColliderBase {
 public:
  /// How two colliders overlap.
  struct Penetration {
    Vector3 normal;  ///< The shortest way out.
    float depth = 0;
  };

  static void Describe(TypeBuilder<Collider>& type);

  /// None is a surface with the default values.
  const Ref<PhysicsMaterial>& GetMaterial() const { return material; }
  void SetMaterial(Ref<PhysicsMaterial> value) { material = std::move(value); }
  PhysicsSurface Surface() const { return material ? PhysicsSurface(*material) : PhysicsSurface(); }

  /// The body on its object or on the nearest ancestor that has one.
  Rigidbody* AttachedBody() const;
  /// The box around it in the world; an empty one at its object while it is off.
  Bounds GetBounds() const;

  /// How deep this collider, moved by `offset`, lies in another; nothing when they are apart or one is off.
  std::optional<Penetration> PenetrationInto(const Collider& other, Vector3 offset = {}) const;

 protected:
  /// Where a ray enters a shape.
  struct Entry {
    float distance = 0;
    Vector3 normal;
  };
  using PieceVisitor = FunctionRef<void(const btConvexShape& shape, const btTransform& pose)>;

  void Invalidate() override;

  /// Works out the shape in the world and gives the box around it; nothing when there is no shape.
  virtual std::optional<Bounds> Place() = 0;
  /// Nothing when the ray misses, or starts inside.
  virtual std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const = 0;
  /// Visits at least those convex pieces of the shape that reach into the region.
  virtual void ForEachPiece(const Bounds& region, PieceVisitor visit) const = 0;

 private:
  friend class ColliderTree;
  friend class Rigidbody;

  void OnDisable() override;
  void OnParentChanged() override { Invalidate(); }
  void FindOverlaps(std::vector<Ref<ColliderBase>>& found) override;
  void Announce(ColliderBase& other, bool entered) override;
  bool HasBody() const override { return AttachedBody() != nullptr; }

  Ref<PhysicsMaterial> material;
  Bounds bounds;
  btDbvtNode* leaf = nullptr;
  bool stale = false;  ///< It waits to be placed anew.
};

}  // namespace Vell
