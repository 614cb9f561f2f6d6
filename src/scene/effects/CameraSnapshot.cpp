/*
 * Swaps the scene camera for the one on this object, which draws through the blur into a texture
 * and is switched off after two updates, while the image goes on showing the result. `SnapShot`
 * and `DelSnapShotImg` are a pair guarded by `isSnapShoting`, so a repeat of either changes
 * nothing.
 */
#include "scene/effects/CameraSnapshot.h"

#include "engine/graphics/Graphics.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "scene/effects/CopyLens.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float blurSpread = 3;

}  // namespace

void CameraSnapshot::SnapShot() {
  if (std::exchange(isSnapShoting, true)) return;
  if (!sceneCamera) sceneCamera = Camera::Main();
  // `OnUpdate` counts 2 down to 1, then to 0, and there switches the camera off. With 1, an update
  // right after this call would already stop it.
  framesToRender = 2;
  PrepareBackground();
  if (camera && renderTexture && snapshotImg) {
    snapshotImg->SetTexture(*renderTexture);
    snapshotImg->SetEnabled(true);
    camera->SetTargetTexture(*renderTexture);
  }

  if (camera && sceneCamera) TakeSceneCamerasView();
  if (sceneCamera) sceneCamera->SetEnabled(false);
  if (camera) camera->SetEnabled(true);
}

void CameraSnapshot::DelSnapShotImg() {
  if (!std::exchange(isSnapShoting, false)) return;
  framesToRender = 0;
  if (sceneCamera) sceneCamera->SetEnabled(true);
  if (camera) {
    camera->SetEnabled(false);
    camera->SetTargetTexture(nullptr);
  }
  if (snapshotImg) {
    snapshotImg->SetTexture(nullptr);
    snapshotImg->SetEnabled(false);
  }
}

void CameraSnapshot::OnCreate() {
  camera = GetComponent<Camera>();
  sceneCamera = Camera::Main();
}

void CameraSnapshot::OnUpdate() {
  if (framesToRender > 0 && --framesToRender == 0 && camera) camera->SetEnabled(false);
}

void CameraSnapshot::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  if (!isSnapShoting || !blurPass.IsUsable()) {
    Graphics::Blit(source, destination);
    return;
  }
  // The vertical pass writes here and the horizontal one reads it, so neither draws into the
  // texture that it samples.
  const WorkTexture between(source.Width(), source.Height());
  blurPass.RunVertically(source, between, blurSpread);
  blurPass.RunHorizontally(between, destination, blurSpread, AspectOf(source));
}

void CameraSnapshot::OnDestroy() {
  // Takes the texture off the camera and the image first, so that neither still refers to it when
  // it is released.
  DelSnapShotImg();
  renderTexture.reset();
}

void CameraSnapshot::PrepareBackground() {
  GameObject* background = GameObject::Find("GameRoot/UILayer/SnapShotBackground");
  if (!background) return;
  if (!snapshotImg) snapshotImg = background->GetOrAddComponent<UI::RawImage>();

  const Vector2 size = UI::RectTransform::Of(*background).Size();
  // The texture is made once, at the first positive size, and later snapshots reuse it. With a
  // width or height of 0 none is made, and the next snapshot tries again.
  if (renderTexture || size.x <= 0 || size.y <= 0) return;
  const WorkTexture& texture = renderTexture.emplace(Math::ToInt(size.x), Math::ToInt(size.y));
  if (texture) texture->SetName("CameraSnapshot");
}

void CameraSnapshot::TakeSceneCamerasView() const {
  const Transform& place = sceneCamera->GetTransform();
  camera->GetTransform().SetLocalPose(place.LocalPosition(), place.LocalRotation(), place.LocalScale());
  camera->SetClearMode(sceneCamera->GetClearMode());
  camera->SetBackgroundColor(sceneCamera->BackgroundColor());
  camera->SetCullingMask(sceneCamera->CullingMask());
  camera->SetAllowHdr(sceneCamera->AllowHdr());
  CopyLens(*sceneCamera, *camera);
}

void CameraSnapshot::Describe(TypeBuilder<CameraSnapshot>& type) {
  type.Field("blurPassShader", &CameraSnapshot::blurPass)
      .Method("SnapShot", &CameraSnapshot::SnapShot)
      .Method("DelSnapShotImg", &CameraSnapshot::DelSnapShotImg);
}

}  // namespace Halcyra
