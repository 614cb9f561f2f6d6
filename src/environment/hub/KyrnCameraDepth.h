#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/render/Camera.h"

namespace Halcyra {

/// On the main camera: has it draw into a colour and a depth target of its own, publishes the depth as
/// "_KyrnDepthTexture" and copies the colour to the screen. The targets keep the size that the screen had at enabling.
class KyrnCameraDepth final : public Vell::Behaviour {
 public:
  /// The device falls back by itself when it cannot draw into half floats.
  static constexpr Vell::RenderTextureFormat defaultHDRRenderTextureFormat = Vell::RenderTextureFormat::ARGBHalf;

  static void Describe(Vell::TypeBuilder<KyrnCameraDepth>& /*type*/) {}

  /// The enabled one, or null.
  static KyrnCameraDepth* Instance();

  const Vell::Ref<Vell::RenderTexture>& ColorTarget() const { return colorRT; }
  bool Captures(const Vell::Camera* camera) const { return colorRT && _Camera == camera; }

  void InitBuffer(Vell::Camera* camera);
  void ReleaseBuffer(Vell::Camera* camera);

  void OnEnable() override;
  void OnDisable() override;
  void OnPostRender() override;

 private:
  Vell::Ref<Vell::RenderTexture> colorRT;
  Vell::Ref<Vell::RenderTexture> depthRT;
  Vell::Ref<Vell::Camera> _Camera;
};

}  // namespace Halcyra
