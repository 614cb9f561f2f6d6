#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Vell {
class Camera;
class Material;
class Shader;
}  // namespace Vell

namespace Halcyra {

/// A full-screen fade drawn by the camera on its object: `TriggerFade` darkens the picture over `time` seconds and
/// brings it back over as many again. The component and its camera stay disabled except while a fade runs.
class CameraFadeInAndOut final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CameraFadeInAndOut>& type);

  /// The first fade created that still lives; none once it is destroyed.
  static CameraFadeInAndOut* Instance();

  /// Starts a fade from the unfaded picture, stopping one that runs.
  void TriggerFade();
  /// Stops a running fade without completing it, and puts the picture back.
  void KillFadeTween();
  /// The drawing order of the fade camera.
  void SetCameraDepth(float depth);
  /// Whether a fade runs.
  bool IsFading() const { return tweener && tweener->IsActive(); }

  /// Read by the shader as "_Process": 1 leaves the picture unchanged, 0 shows it fully faded.
  float fadeProcess = 1;
  /// Seconds of each half of a fade.
  float time = 1;
  /// The fade shader; "Game/CameraFade" when none is set.
  Vell::Ref<Vell::Shader> shader;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;

  void ResetFade();
  void MakeMaterial();

  Vell::Ref<Vell::Material> mat;
  Vell::TweenHandle tweener;
  Vell::Ref<Vell::Camera> selfCamera;
};

}  // namespace Halcyra
