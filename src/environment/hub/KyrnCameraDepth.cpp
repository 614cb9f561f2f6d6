/*
 * Redirects the main camera into a colour and a depth target from enabling to disabling, and blits
 * the colour to the screen after each render. The enabled instance is kept in a shared singleton
 * reference, which Instance reads.
 */
#include "environment/hub/KyrnCameraDepth.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

Ref<KyrnCameraDepth>& EnabledCapture() { return Singleton<Ref<KyrnCameraDepth>>::Instance(); }

}  // namespace

KyrnCameraDepth* KyrnCameraDepth::Instance() { return EnabledCapture().Get(); }

void KyrnCameraDepth::InitBuffer(Camera* camera) {
  if (!camera) return;
  // A repeated call keeps the targets it has and only binds and publishes them again.
  if (!colorRT) {
    const RenderTextureFormat format =
        camera->AllowHdr() ? defaultHDRRenderTextureFormat : RenderTextureFormat::Default;
    colorRT = RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), 0, format);
    depthRT = RenderTexture::GetTemporary(Screen::Width(), Screen::Height(), 24, RenderTextureFormat::Depth);
  }
  camera->SetTargetBuffers(colorRT, depthRT);
  Shader::Globals().SetTexture("_KyrnDepthTexture", depthRT);
  Shader::Globals().SetFloat("_DepthType", 1);
}

void KyrnCameraDepth::ReleaseBuffer(Camera* camera) {
  // The exchange empties the members, after which Captures is false and OnPostRender returns
  // early.
  RenderTexture::ReleaseTemporary(std::exchange(colorRT, {}));
  RenderTexture::ReleaseTemporary(std::exchange(depthRT, {}));
  if (camera) camera->SetTargetTexture({});
}

void KyrnCameraDepth::OnEnable() {
  EnabledCapture() = this;
  _Camera = Camera::Main();
  InitBuffer(_Camera.Get());
}

void KyrnCameraDepth::OnDisable() {
  // Another instance may have enabled itself since; its entry must then stay.
  if (EnabledCapture() == this) EnabledCapture() = nullptr;
  Shader::Globals().SetFloat("_DepthType", 0);
  // The shaders' global lets go of the depth target before that is released.
  Shader::Globals().SetTexture("_KyrnDepthTexture", {});
  ReleaseBuffer(_Camera.Get());
}

void KyrnCameraDepth::OnPostRender() {
  if (!colorRT) return;
  const GraphicsScope scope;
  Graphics::Blit(colorRT, {});
}

}  // namespace Halcyra
