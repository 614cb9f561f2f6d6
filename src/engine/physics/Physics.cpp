/*
 * Answers ray queries and holds the collision settings. The queries go to the ColliderTree of the
 * PhysicsWorld, and differ in whether they keep one hit, as many as fit, or all. Gravity and the
 * table of ignored layer pairs live in one PhysicsSettings, whose constructor reads the layer
 * setting.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>

#include "engine/application/Settings.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

struct PhysicsSettings : Singleton<PhysicsSettings> {
  PhysicsSettings() {
    Guarded([this] {
      for (const auto& [name, partners] : Settings::Get<std::map<std::string, LayerMask>>("layerCollisions")) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) throw Error("The setting layerCollisions names the unknown layer {}", name);
        for (int other = 0; other < Layers::count; ++other) {
          // Listed layers only add to what is ignored, and layers without an entry begin by
          // colliding with everything. A pair therefore collides only if no entry of either layer
          // leaves the other out: when A lists B but B's entry lacks A, the two ignore each other.
          if (!partners.Contains(other)) ignored[layer][other] = ignored[other][layer] = true;
        }
      }
    });
  }

  Vector3 gravity{0, -9.81F, 0};
  std::array<std::bitset<Layers::count>, Layers::count> ignored;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
  RaycastHit hit;
  // A span of one makes the search keep just the nearest hit and shorten the ray with each nearer
  // one.
  return RaycastInto(ray, {&hit, 1}, filter) > 0 ? std::optional(std::move(hit)) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, const RayFilter& filter) {
  std::vector<RaycastHit> hits;
  PhysicsWorld::Instance().Colliders().ForEachHit(ray, filter,
                                                  [&](RaycastHit& hit) { hits.push_back(std::move(hit)); });
  // The tree visits hits in no order. Hits at equal distance stay as they were visited.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

int Physics::RaycastInto(const Ray& ray, std::span<RaycastHit> hits, const RayFilter& filter) {
  return PhysicsWorld::Instance().Colliders().Raycast(ray, filter, hits);
}

Vector3 Physics::Gravity() { return PhysicsSettings::Instance().gravity; }

void Physics::SetGravity(Vector3 value) {
  // Anything else would make the velocity of falling bodies non-finite, and Rigidbody::Step resets
  // such a velocity to zero.
  if (!value.IsFinite()) throw Error("Gravity must be finite");
  PhysicsSettings::Instance().gravity = value;
}

bool Physics::LayersCollide(int layer, int otherLayer) {
  return !At(At(PhysicsSettings::Instance().ignored, layer), otherLayer);
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
  auto& ignored = PhysicsSettings::Instance().ignored;
  // Both layers are checked here before anything is written, so a bad one leaves the table as it
  // was and the next line can index directly. Writing both halves keeps the answer the same
  // whichever layer comes first.
  At(At(ignored, layer), otherLayer) = !collide;
  ignored[otherLayer][layer] = !collide;
}

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type) {
  type.ReadOnly("Point", &RaycastHit::point)
      .ReadOnly("Normal", &RaycastHit::normal)
      .ReadOnly("Distance", &RaycastHit::distance)
      .ReadOnly("Collider", &RaycastHit::collider);
}

void Physics::Describe(TypeBuilder<Physics>& type) {
  const auto first = [](const Ray& ray, float maxDistance, int layers, bool hitTriggers) {
    return Raycast(ray, {maxDistance, layers, hitTriggers});
  };
  const auto all = [](const Ray& ray, float maxDistance, int layers, bool hitTriggers) {
    return RaycastAll(ray, {maxDistance, layers, hitTriggers});
  };
  // The three defaults belong to the last three parameters, so that a script can pass the ray
  // alone.
  type.Constant("DefaultLayers", RayFilter::defaultLayers)
      .Static("Raycast", first, Math::Infinity, RayFilter::defaultLayers, true)
      .Static("RaycastAll", all, Math::Infinity, RayFilter::defaultLayers, true)
      .StaticProperty("Gravity", &Gravity, &SetGravity)
      .Static("LayersCollide", &LayersCollide)
      .Static("SetLayersCollide", &SetLayersCollide);
}

}  // namespace Vell
