#pragma once

#include <optional>

#include "engine/object/Behaviour.h"
#include "scene/effects/EffectPass.h"
#include "scene/effects/WorkTexture.h"

namespace Vell {
class Camera;
namespace UI {
class RawImage;
}
}  // namespace Vell

namespace Halcyra {

/// Freezes the scene behind a full-screen window. The camera on its object draws a blurred copy of the main camera's
/// view into "GameRoot/UILayer/SnapShotBackground" and stops; the main camera rests meanwhile.
class CameraSnapshot final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CameraSnapshot>& type);

  /// Does nothing while one shows.
  void SnapShot();
  /// Hides the snapshot and wakes the main camera.
  void DelSnapShotImg();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;
  void OnDestroy() override;

  void PrepareBackground();
  void TakeSceneCamerasView() const;

  /// The shader that blurs the snapshot; without one the picture is taken sharp.
  EffectPass blurPass{"Game/PostEffect/BlurPass"};

  bool isSnapShoting = false;
  int framesToRender = 0;
  Vell::Ref<Vell::Camera> camera;
  Vell::Ref<Vell::Camera> sceneCamera;
  Vell::Ref<Vell::UI::RawImage> snapshotImg;
  std::optional<WorkTexture> renderTexture;
};

}  // namespace Halcyra
