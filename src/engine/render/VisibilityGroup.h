#pragma once

#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/object/Object.h"

namespace Vell {

class Camera;
class Frustum;

/// A sphere in world space that a visibility group tests against its camera's view.
struct BoundingSphere {
  static void Describe(TypeBuilder<BoundingSphere>& type);

  Vector3 center;
  float radius = 0;
};

/// Reports which of some spheres one camera sees, each time that camera culls. Keep it in an `Owned`.
class VisibilityGroup final : public Object {
 public:
  static void Describe(TypeBuilder<VisibilityGroup>& type);

  static Ref<VisibilityGroup> New() { return Create<VisibilityGroup>(); }
  VisibilityGroup();

  const Ref<Camera>& TargetCamera() const { return camera; }
  void SetTargetCamera(const Ref<Camera>& value) { camera = value; }

  /// Forgets the results so far: the next ones are reported for every sphere.
  void SetSpheres(std::span<const BoundingSphere> values);
  int SphereCount() const { return static_cast<int>(spheres.size()); }

  /// False until the camera has culled. Throws when there is no such sphere.
  bool IsVisible(int index) const;

  /// Raised with the index and the state of each sphere that changed, once all states are up to date.
  Event<int, bool> stateChanged;
  /// Raised once after any such changes. What it hands to `FrameDraws` shows in the same rendering.
  Event<> changesReported;

 private:
  friend class Culling;

  enum class State : uint8_t { Unknown, Hidden, Visible };

  void Dispose() override;
  void Update(const Frustum& frustum);

  Ref<Camera> camera;
  std::vector<BoundingSphere> spheres;
  std::vector<State> states;
  std::vector<int> changed;
};

}  // namespace Vell
