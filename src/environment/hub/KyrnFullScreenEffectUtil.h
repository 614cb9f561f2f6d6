#pragma once

#include "engine/render/CommandBuffer.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// What a camera's pixel size is divided by.
enum class WeatherDownsampleScale {
  Disabled = 0,
  FullResolution = 1,
  HalfResolution = 2,
  QuarterResolution = 4,
  EighthResolution = 8,
  SixteenthResolution = 16,
};

/// The targets and the blur that full-screen effects share.
namespace KyrnFullScreenEffectUtil {

/// The camera's size, or without one the screen's, divided by `scale` (1 to 16), rounded up to a multiple of `mod`
/// when that is positive, and divided by `scale2`. Never below one pixel.
Vell::RenderTextureDescriptor GetRenderTextureDescriptor(int scale, int mod, int scale2,
                                                         Vell::RenderTextureFormat format, int depth,
                                                         const Vell::Camera* camera);

/// A target that has its device memory at once. Throws when it cannot be made.
Vell::Ref<Vell::RenderTexture> CreateRenderTexture(const Vell::RenderTextureDescriptor& descriptor,
                                                   Vell::FilterMode filter, Vell::TextureWrap wrap);

/// Destroys the target, if any, and empties the handle.
void DestroyRenderTexture(Vell::Ref<Vell::RenderTexture>& target);

/// Blurs the source in place with passes 0 and 1, then lays it over another target with pass 2.
void AttachBilateralBlur(Vell::CommandBuffer& buffer, const Vell::Ref<Vell::Material>& blurMaterial,
                         const Vell::TargetId& source, const Vell::TargetId& target, Vell::RenderTextureFormat format,
                         WeatherDownsampleScale downsampleScale, const Vell::Camera* camera);

}  // namespace KyrnFullScreenEffectUtil
}  // namespace Halcyra
