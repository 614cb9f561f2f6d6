/*
 * Runs a camera's full-screen fade by tweening one number and feeding it to a shader.
 * `TriggerFade` enables the component and its camera and starts the tween, which writes
 * `fadeProcess`; `OnRenderImage` passes that value to the material as it draws. Completion and
 * `KillFadeTween` both end in `ResetFade`, which disables component and camera again. The first
 * living component is also kept as the shared instance.
 */
#include "scene/camera/CameraFadeInAndOut.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The instance ends with the engine, so a new engine starts without one.
Ref<CameraFadeInAndOut>& TheInstance() { return Singleton<Ref<CameraFadeInAndOut>>::Instance(); }

constexpr const char* processName = "_Process";

}  // namespace

CameraFadeInAndOut* CameraFadeInAndOut::Instance() { return TheInstance().Get(); }

void CameraFadeInAndOut::OnCreate() {
  // A destroyed instance counts as none, so a scene that is loaded again gets a working one without complaint.
  if (!TheInstance()) {
    TheInstance() = this;
  } else {
    // Only logged: the newcomer is still set up below and can fade, but `Instance` keeps returning
    // the first.
    Log::Error("请不要重复实例化单例");
  }
  selfCamera = GetComponent<Camera>();
  ResetFade();
}

void CameraFadeInAndOut::OnStart() { MakeMaterial(); }

void CameraFadeInAndOut::MakeMaterial() {
  // A material once made is kept, so a later change of `shader` has no effect. If no shader was
  // found, the next call tries again.
  if (mat) return;
  const Ref<Shader> chosen = shader ? shader : Shader::Find("Game/CameraFade");
  if (chosen) mat = Material::New(chosen);
}

void CameraFadeInAndOut::OnUpdate() {
  if (mat) mat->SetFloat(processName, fadeProcess);
}

void CameraFadeInAndOut::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  if (!mat) {
    // Without a material the picture still has to reach the destination, so it is copied
    // unchanged.
    Graphics::Blit(source, destination);
    return;
  }
  // Written again right before drawing, as the tween may have moved the value since `OnUpdate`.
  mat->SetFloat(processName, fadeProcess);
  Graphics::Blit(source, destination, mat);
}

void CameraFadeInAndOut::TriggerFade() {
  // Must come before the enabling below, because it ends in `ResetFade`, which disables both
  // component and camera.
  KillFadeTween();
  // Repeated here so that a fade does not depend on `OnStart` having run.
  MakeMaterial();
  SetEnabled(true);
  if (selfCamera) selfCamera->SetEnabled(true);
  const Ref<CameraFadeInAndOut> self = this;
  // Two linear loops, the second backwards. With `time` 1 the value is 0.5 after half a second, 0
  // after one, 0.5 again at 1.5 and 1 at two seconds.
  tweener = Tweens::Between<float>(1, 0, time,
                                   [self](const float& value) {
                                     if (self) self->fadeProcess = value;
                                   })
                ->SetEase(Ease::Linear)
                ->SetLoops(2, LoopKind::Yoyo)
                ->SetTarget(self)
                ->OnComplete([self] {
                  if (!self) return;
                  self->tweener = nullptr;
                  self->ResetFade();
                });
}

void CameraFadeInAndOut::KillFadeTween() {
  // The handle is emptied before the kill, so `IsFading` is already false for anything the kill
  // sets off.
  if (const TweenHandle running = std::exchange(tweener, nullptr)) running->Kill();
  ResetFade();
}

void CameraFadeInAndOut::SetCameraDepth(float depth) {
  if (selfCamera) selfCamera->SetDepth(depth);
}

void CameraFadeInAndOut::ResetFade() {
  fadeProcess = 1;
  SetEnabled(false);
  if (selfCamera) selfCamera->SetEnabled(false);
}

void CameraFadeInAndOut::OnDestroy() {
  if (const TweenHandle running = std::exchange(tweener, nullptr)) running->Kill();
  // A duplicate that is destroyed must not clear the instance that still lives.
  if (TheInstance().Get() == this) TheInstance() = nullptr;
}

void CameraFadeInAndOut::Describe(TypeBuilder<CameraFadeInAndOut>& type) {
  type.PublicField("shader", &CameraFadeInAndOut::shader)
      .PublicField("fadeProcess", &CameraFadeInAndOut::fadeProcess)
      .PublicField("time", &CameraFadeInAndOut::time)
      .StaticProperty("Instance", &CameraFadeInAndOut::Instance)
      .Method("TriggerFade", &CameraFadeInAndOut::TriggerFade)
      .Method("KillFadeTween", &CameraFadeInAndOut::KillFadeTween)
      .Method("SetCameraDepth", &CameraFadeInAndOut::SetCameraDepth)
      .Property("IsFading", &CameraFadeInAndOut::IsFading);
}

}  // namespace Halcyra
