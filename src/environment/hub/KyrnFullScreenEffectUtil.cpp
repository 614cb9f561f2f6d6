/*
 * Sizes, creates and destroys the render targets of full-screen effects and records the blur that
 * runs on them. The blur takes its temporary's size from the same descriptor function that callers
 * can use for their own targets, so both follow one rounding rule.
 */
#include "environment/hub/KyrnFullScreenEffectUtil.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/hub/KyrnCameraDepth.h"

namespace Halcyra::KyrnFullScreenEffectUtil {

using namespace Vell;

RenderTextureDescriptor GetRenderTextureDescriptor(int scale, int mod, int scale2, RenderTextureFormat format,
                                                   int depth, const Camera* camera) {
  const auto reduce = [&](int pixels) {
    // The clamp lets a scale of 0, `Disabled`, count as full size instead of dividing by zero.
    pixels /= std::clamp(scale, 1, 16);
    // The outer remainder leaves exact multiples alone. With scale 4 and mod 16, 1080 becomes 270
    // and then 272, while 1920 becomes 480 and stays.
    if (mod > 0) pixels += (mod - pixels % mod) % mod;
    return std::max(pixels / std::max(scale2, 1), 1);
  };
  return {reduce(camera ? camera->PixelWidth() : Screen::Width()),
          reduce(camera ? camera->PixelHeight() : Screen::Height()), depth, format};
}

Ref<RenderTexture> CreateRenderTexture(const RenderTextureDescriptor& descriptor, FilterMode filter, TextureWrap wrap) {
  RenderTextureDescriptor plain = descriptor;
  plain.mipmaps = false;
  Owned<RenderTexture> target = RenderTexture::New(plain);
  target->SetFilter(filter);
  target->SetWrap(wrap);
  target->SetHideFlags(HideFlags::HideAndDontSave);
  target->Allocate();
  // Ownership is given up only after `Allocate` has succeeded.
  return target.Release();
}

void DestroyRenderTexture(Ref<RenderTexture>& target) {
  // The target must not stay bound once it is destroyed, so drawing goes back to the default one
  // first.
  if (target && Graphics::State().target.color == target) Graphics::SetTarget(RenderTarget());
  DestroyImmediate(std::exchange(target, {}));
}

void AttachBilateralBlur(CommandBuffer& buffer, const Ref<Material>& blurMaterial, const TargetId& source,
                         const TargetId& target, RenderTextureFormat format, WeatherDownsampleScale downsampleScale,
                         const Camera* camera) {
  // Without a material nothing is recorded, so `target` is not written either.
  if (!blurMaterial) return;
  const PropertyId halfway = ClimoraShaderIds::Get()._MainTex4;
  buffer.GetTemporary(halfway, GetRenderTextureDescriptor(static_cast<int>(downsampleScale), 0, 1, format, 0, camera));
  buffer.Blit(source, halfway, blurMaterial, 0);
  buffer.Blit(halfway, source, blurMaterial, 1);
  if (target != source) {
    // Another camera's picture does not belong in the capture.
    const KyrnCameraDepth* capture = KyrnCameraDepth::Instance();
    const bool captured = capture && capture->Captures(camera);
    buffer.Blit(source, captured ? TargetId(capture->ColorTarget()) : target, blurMaterial, 2);
  }
  buffer.ReleaseTemporary(halfway);
}

}  // namespace Halcyra::KyrnFullScreenEffectUtil
