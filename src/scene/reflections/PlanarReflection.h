#pragma once

#include <optional>

#include "scene/effects/WorkTexture.h"
#include "scene/reflections/ReflectingSurface.h"

namespace Vell {
class Material;
}

namespace Halcyra {

/// The reflection of water: draws the scene and the sky, mirrored in its object's plane, at a part of the first
/// viewer's resolution, and hands it to the renderer's own material as "_ReflectionTex".
class PlanarReflection final : public ReflectingSurface {
 public:
  static void Describe(Vell::TypeBuilder<PlanarReflection>& type);

 private:
  void OnWillRenderObject() override;
  void OnDisable() override;
  std::string ReflectionCameraName(const Vell::Camera& viewer) const override;

  void PrepareTexture(const Vell::Camera& viewer);
  void Aim(Vell::Camera& reflectionCamera, const Vell::Camera& viewer) const;
  void HandOver(const Vell::Ref<Vell::RenderTexture>& texture);

  float clipPlaneOffset = 0.07F;                  ///< What lies less than this above the plane is left out.
  float renderTextureScale = 0.3F;                ///< Size of the reflection texture as a share of the viewer's pixels.
  std::string refleCameraName = "reFlectCamera";  ///< A camera with this in its name gets no reflection.
  Vell::Ref<Vell::Material> skyboxMaterial;       ///< None is the scene's sky.

  std::optional<WorkTexture> reflectionRT;
  Vell::Ref<Vell::Material> reflectionMaterial;
  bool isReflectionCameraRendering = false;
};

}  // namespace Halcyra
