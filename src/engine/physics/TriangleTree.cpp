#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <map>
#include <span>

#include "engine/base/Singleton.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/BulletMath.h"

namespace Vell {
namespace {

/// The compact kind of tree has no more bits for a triangle's number.
constexpr int mostCompactTriangles = 1 << 21;

struct TreeCache : Singleton<TreeCache> {
  /// By the mesh's instance id and version.
  std::map<std::pair<int32_t, unsigned>, std::weak_ptr<const TriangleTree>> trees;
};

class Forwarder final : public btTriangleCallback {
 public:
  explicit Forwarder(TriangleTree::Visitor visit) : visit(visit) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

 private:
  TriangleTree::Visitor visit;
};

std::vector<int> UsableTriangles(const Mesh& mesh) {
  const auto isUsable = [&](int index) {
    return index >= 0 && index < mesh.VertexCount() && mesh.Vertices()[index].IsFinite();
  };
  const std::vector<int> all = mesh.Triangles();
  std::vector<int> usable;
  for (size_t first = 0; first + 3 <= all.size(); first += 3) {
    const auto corners = std::span(all).subspan(first, 3);
    if (std::ranges::all_of(corners, isUsable)) usable.insert(usable.end(), corners.begin(), corners.end());
  }
  return usable;
}

}  // namespace

std::shared_ptr<const TriangleTree> TriangleTree::Of(const Mesh& mesh) {
  auto& trees = TreeCache::Instance().trees;
  const std::pair key(mesh.InstanceId(), mesh.Version());
  if (auto tree = trees[key].lock()) return tree;
  std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });

  std::vector<int> indices = UsableTriangles(mesh);
  if (indices.empty()) return nullptr;
  auto tree = std::make_shared<const TriangleTree>(mesh.Vertices(), std::move(indices));
  trees[key] = tree;
  return tree;
}

TriangleTree::TriangleTree(std::vector<Vector3> meshVertices, std::vector<int> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
  const int count = static_cast<int>(indices.size() / 3);
  triangles = std::make_unique<btTriangleIndexVertexArray>(
      count, indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vector3));
  shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), count < mostCompactTriangles);
  bounds = Bounds::MinMax(FromBullet(shape->getLocalAabbMin()), FromBullet(shape->getLocalAabbMax()));
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::ForEachAlong(Vector3 from, Vector3 to, Visitor visit) const {
  // A ground probe's box is as thin as the probe, and a search by box is the faster one.
  const Bounds around = Bounds::MinMax(Vector3::Min(from, to), Vector3::Max(from, to));
  if (from.XZ() == to.XZ()) return ForEachIn(around, visit);
  Forwarder forwarder(visit);
  shape->performRaycast(&forwarder, ToBullet(from), ToBullet(to));
}

void TriangleTree::ForEachIn(const Bounds& region, Visitor visit) const {
  Forwarder forwarder(visit);
  shape->processAllTriangles(&forwarder, ToBullet(region.Min()), ToBullet(region.Max()));
}

}  // namespace Vell
