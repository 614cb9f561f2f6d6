/*
 * Records the fog into a command buffer as a chain of blits. Pass 0 draws it into a reduced image,
 * post-processing may follow for normal cameras, and AttachBlurBlit then fills the depth temporary
 * and blends the blurred result onto the camera's target. Both temporaries live only within
 * RecordPasses. Blend factors are global values, so their place in the recorded order decides
 * which blit they apply to.
 */
#include "environment/fog/KyrnFullScreenEffectFog.h"

#include "environment/hub/ClimoraShaderIds.h"

namespace Halcyra {

using namespace Vell;

namespace {

void PublishBlendFactors(CommandBuffer& buffer, int source, int destination) {
  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  buffer.SetGlobalFloat(ids._SrcBlendMode, static_cast<float>(source));
  buffer.SetGlobalFloat(ids._DstBlendMode, static_cast<float>(destination));
}

bool CanDraw(const Ref<Material>& material) { return material && material->PassCount() > 0; }

}  // namespace

void KyrnFullScreenEffectFog::RecordPasses(WeatherCommandBuffer& record, WeatherDownsampleScale downsampleScale) const {
  // Both materials are checked before anything is recorded, so leaving early never strands a
  // temporary.
  if (!Enabled || !CanDraw(record.Material) || !CanDraw(BlurMaterial)) return;
  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  CommandBuffer& buffer = *record.CommandBuffer;
  const Camera& camera = *record.Camera;
  const KyrnTemporalReprojectionState* reprojection = record.ReprojectionState.get();
  const RenderTextureFormat format = camera.AllowHdr() ? RenderTextureFormat::DefaultHDR : RenderTextureFormat::Default;
  // Both temporaries get their size from the same scale, reprojection size and camera, so they
  // match texel for texel; only the format differs. Without reprojection the size passed is 0.
  const auto reduced = [&](RenderTextureFormat kind) {
    return KyrnFullScreenEffectUtil::GetRenderTextureDescriptor(
        static_cast<int>(downsampleScale), reprojection ? reprojection->ReprojectionSize : 0, 1, kind, 0, &camera);
  };
  const PropertyId image = ids._MainTex3;
  const PropertyId depth = ids._ClimoraTemporaryDepthTexture;

  buffer.GetTemporary(image, reduced(format));
  // Point filtering keeps depths from being averaged across an edge, which would give a distance
  // where nothing lies.
  buffer.GetTemporary(depth, reduced(RenderTextureFormat::RFloat), FilterMode::Point);
  // Set ahead of the fog's own pass; AttachBlurBlit later replaces these factors with the effect's
  // configured ones for the composite.
  PublishBlendFactors(buffer, 1, 0);
  buffer.Blit(depth, image, record.Material, 0);
  if (record.CameraType == WeatherCameraType::Normal) {
    AttachPostProcessing(buffer, record.Material, format, image, reprojection, &camera);
  }
  AttachBlurBlit(buffer, image, depth, CameraTargetIdentifier(), record.Material, format, &camera);
  buffer.ReleaseTemporary(image);
  buffer.ReleaseTemporary(depth);
  buffer.SetGlobalTexture(ids._MainTex2, {});
}

void KyrnFullScreenEffectFog::AttachBlurBlit(CommandBuffer& buffer, const TargetId& renderedImage,
                                             const TargetId& depthTexture, const TargetId& finalTarget,
                                             const Ref<Material>& material, RenderTextureFormat format,
                                             const Camera* camera) const {
  // A material with a single pass skips this blit, because pass 1 does not exist there. The depth
  // must be recorded before the blur that follows.
  if (material && material->PassCount() > 1) buffer.Blit(renderedImage, depthTexture, material, 1);
  PublishBlendFactors(buffer, SourceBlendMode, DestBlendMode);
  KyrnFullScreenEffectUtil::AttachBilateralBlur(buffer, BlurMaterial, renderedImage, finalTarget, format,
                                                DownsampleScale, camera);
}

}  // namespace Halcyra
