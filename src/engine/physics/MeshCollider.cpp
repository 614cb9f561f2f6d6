/*
 * Tests rays and boxes against a mesh's triangles, which stay in the mesh's own space. Place
 * fetches the triangle tree and both matrices, and has to succeed before Intersect or
 * ForEachPiece, which use the tree without a check. Without bounds from Place, the collider gets
 * no leaf in the ColliderTree.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/graphics/Mesh.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/TriangleTree.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

/// Triangles reach this share past their edges, so that no ray slips between two of them.
constexpr float seamOverlap = 1e-4F;

/// The multiple of `direction` at which a ray from `origin` meets the triangle's front; negative when it does not.
float TimeToFront(const TriangleTree::Triangle& triangle, Vector3 origin, Vector3 direction) {
  const Vector3 first = triangle[1] - triangle[0];
  const Vector3 second = triangle[2] - triangle[0];
  const Vector3 normal = Vector3::Cross(first, second);
  const float approach = -Vector3::Dot(direction, normal);
  // Turns away backs, edge-on triangles and those without area, and keeps zero out of the
  // divisions below.
  if (!(approach > 0)) return -1;
  const Vector3 offset = origin - triangle[0];
  const Vector3 swept = Vector3::Cross(offset, direction);
  // u and v are the shares of the two edges that lead to the meeting point. For corners (0,0,0),
  // (1,0,0), (0,1,0), a ray from (0.25, 0.25, 2) along (0,0,-1) gives 0.25 for both and a time of
  // 2.
  const float u = Vector3::Dot(second, swept) / approach;
  const float v = -Vector3::Dot(first, swept) / approach;
  if (u < -seamOverlap || v < -seamOverlap || u + v > 1 + seamOverlap) return -1;
  return Vector3::Dot(offset, normal) / approach;
}

}  // namespace

void MeshCollider::SetSharedMesh(Ref<Mesh> value) {
  mesh = std::move(value);
  tree = nullptr;
  Invalidate();
}

std::optional<Bounds> MeshCollider::Place() {
  toWorld = GetTransform().LocalToWorld();
  toLocal = toWorld.Inverse();
  if (!tree && mesh) tree = TriangleTree::Of(*mesh);
  // An all-zero inverse would send every ray to a single point.
  if (!tree || toLocal == Matrix4x4::Zero) return std::nullopt;
  return tree->GetBounds().Transformed(toWorld);
}

std::optional<Collider::Entry> MeshCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
  // Not made length 1, so that distances stay those of the world: at scale 2 the direction halves,
  // and a surface 3 away in the mesh is met at 6.
  const Vector3 direction = toLocal.MultiplyVector(ray.direction);
  std::optional<Entry> nearest;
  tree->ForEachAlong(origin, origin + direction * maxDistance, [&](const TriangleTree::Triangle& triangle) {
    const float distance = TimeToFront(triangle, origin, direction);
    if (distance >= 0 && distance <= (nearest ? nearest->distance : maxDistance)) {
      nearest = {distance, Vector3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])};
    }
  });
  if (nearest) {
    // The transposed inverse keeps the normal upright on the surface under uneven scale.
    const Vector3 normal = toLocal.Transposed().MultiplyVector(nearest->normal);
    nearest->normal = normal / normal.Magnitude();
  }
  return nearest;
}

void MeshCollider::ForEachPiece(const Bounds& region, PieceVisitor visit) const {
  tree->ForEachIn(region.Transformed(toLocal), [&](const TriangleTree::Triangle& triangle) {
    // Corners are taken relative to the region's centre, which keeps the numbers small far from
    // the world's origin; the transform given to the visitor adds it back.
    const auto corner = [&](int index) { return ToBullet(toWorld.MultiplyPoint3x4(triangle[index]) - region.center); };
    btTriangleShape shape(corner(0), corner(1), corner(2));
    shape.setMargin(0);
    visit(shape, ToBullet(region.center, Quaternion::Identity));
  });
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Field("mesh", &MeshCollider::mesh)
      .Property("SharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
}

}  // namespace Vell
