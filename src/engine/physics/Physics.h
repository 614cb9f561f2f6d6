#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ray.h"
#include "engine/object/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace Vell {

/// What a ray can hit.
struct RayFilter {
  /// All but layer 2, "Ignore Raycast".
  static constexpr int defaultLayers = ~Layers::Mask(2);

  float maxDistance = Math::Infinity;
  LayerMask layers = defaultLayers;
  bool hitTriggers = true;
};

/// Ray queries and the settings of collision. A query sees every collider where it is at that moment, gives at most one
/// hit for each, and passes through those that it starts inside.
class Physics {
 public:
  static void Describe(TypeBuilder<Physics>& type);

  /// The nearest hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, const RayFilter& filter = {});
  /// Every hit, the nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, const RayFilter& filter = {});
  /// As many of the nearest hits as fit, the nearest first; returns their number. It allocates nothing.
  static int RaycastInto(const Ray& ray, std::span<RaycastHit> hits, const RayFilter& filter = {});

  /// Units per second squared; (0, -9.81, 0) by default.
  static Vector3 Gravity();
  static void SetGravity(Vector3 value);

  /// Whether the two layers stop bodies and set off triggers. The setting "layerCollisions" starts it off.
  static bool LayersCollide(int layer, int otherLayer);
  /// Throws for a layer out of range. Trigger pairs follow when one of their colliders next changes.
  static void SetLayersCollide(int layer, int otherLayer, bool collide);
};

}  // namespace Vell
