#pragma once

#include <unordered_map>

#include "engine/object/Layers.h"
#include "engine/render/Camera.h"
#include "environment/effects/PostEffectBase.h"

namespace Halcyra {

/// Turns the camera's picture grey except for the layers in `tempCameraLayers`: the camera stops drawing those, and
/// an overlay camera that it makes for itself draws them in colour over the grey picture.
class KyrnPPGrey final : public KyrnShaderPostEffectBase {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPPGrey>& type);

  KyrnPPGrey() : KyrnShaderPostEffectBase("Hidden/Kyrn/Grey") {}

  /// The overlay camera made for a camera, or null.
  Vell::Camera* OverlayOf(const Vell::Camera& camera) const;

  Vell::Ref<Vell::Camera> curCamera;  ///< The camera on the effect's object.
  Vell::LayerMask tempCameraLayers;   ///< Layers kept in colour.
  /// The overlay camera of each camera that has rendered the effect, by the camera's instance id.
  std::unordered_map<int32_t, Vell::Ref<Vell::Camera>> hashCameras;
  Vell::Ref<Vell::Camera> tempCamera;  ///< The overlay camera of the latest render.

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;

  Vell::Camera& FindOrCreateOverlay(Vell::Camera& camera);
  /// Takes the kept layers out of the rendering camera, noting which it really had.
  void ApplyLayers(Vell::Camera& camera, Vell::Camera& overlay);

  int removedLayers = 0;  ///< What was taken out of `curCamera`'s mask, to give back exactly that.
};

}  // namespace Halcyra
