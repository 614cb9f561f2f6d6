#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class TrailRenderer;
}

namespace Halcyra {

/// Keeps the trails below its object from streaking across a teleport: each enable clears them, and a refresh
/// clears any trail whose object has jumped 4 units or more since the last one.
class TrailRendererController final : public Vell::Behaviour {
 public:
  /// One trail and where it was at the last refresh.
  struct TrailRendererItem {
    static void Describe(Vell::TypeBuilder<TrailRendererItem>& type);

    /// The trail; an entry whose trail is gone is dropped at the next refresh.
    Vell::Ref<Vell::TrailRenderer> renderer;
    Vell::Vector3 lastPosition;  ///< Its world position at the last refresh; the origin after an enable.
  };

  static void Describe(Vell::TypeBuilder<TrailRendererController>& type);

  /// Clears the trails that jumped since the last call and forgets those that are gone.
  void RefreshTrailRender();
  /// The trails below the object, found at the first enable; later trails are never seen.
  const std::vector<TrailRendererItem>& Items() const { return trailRendererList; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<TrailRendererItem> trailRendererList;  ///< The trails below the object, found at the first enable.
  bool collected = false;                            ///< The trails are found at the first enable.
};

}  // namespace Halcyra
