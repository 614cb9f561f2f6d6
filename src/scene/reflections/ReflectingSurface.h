#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Matrix4x4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// What all flat reflections share: one hidden camera for each camera that looks at the surface, until it is disabled.
class ReflectingSurface : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ReflectingSurface>& type);

 protected:
  static constexpr int depthBits = 16;

  /// Mirrors the world in the plane of the points p with Dot(normal, p) + distance = 0.
  static Vell::Matrix4x4 ReflectionMatrix(const Vell::Vector3& normal, float distance);

  /// The hidden camera for a viewer, with the viewer's lens and background; a new one gets the name.
  Vell::Camera& ReflectionCameraFor(Vell::Camera& viewer);
  virtual std::string ReflectionCameraName(const Vell::Camera& viewer) const = 0;
  /// Draws the reflected layers, but never water, with front and back faces swapped.
  void RenderMirrored(Vell::Camera& reflectionCamera, const Vell::Ref<Vell::RenderTexture>& target) const;

  /// An override calls this one too.
  void OnDisable() override;

 private:
  Vell::LayerMask reflectLayers = -1;  ///< The layers seen in the reflection; water never is.
  std::unordered_map<Vell::Ref<Vell::Camera>, Vell::Owned<Vell::GameObject>> reflectionCameras;
};

}  // namespace Halcyra
