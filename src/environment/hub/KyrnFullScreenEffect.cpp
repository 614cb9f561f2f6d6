/*
 * Keeps one record for each camera, whose command buffer is cleared and refilled in place at each
 * build. SetupEffect stores the settings and has to come before the first build. PreCullCamera
 * then leads to CreateCommandBuffer, which runs the pre-setup callback, adds the derived class's
 * passes and attaches the buffer; PreRenderCamera later hands the same record to
 * UpdateMaterialProperties. The records are shared with the hub's list, and Dispose takes them out
 * of both lists and off their cameras.
 */
#include "environment/hub/KyrnFullScreenEffect.h"

#include <algorithm>

#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/hub/KyrnCommandBufferManager.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The scale is recorded as a command, so it takes effect at its place when the buffer runs, and
// one buffer can use several scales in turn.
void PublishScale(CommandBuffer& buffer, WeatherDownsampleScale scale) {
  buffer.SetGlobalFloat(ClimoraShaderIds::Get()._ClimoraDownsampleScale, static_cast<float>(scale));
}

}  // namespace

void KyrnFullScreenEffect::SetupEffect(const Ref<Material>& material, const Ref<Material>& blurMaterial,
                                       RecordCallback updateMaterialProperties, bool enabled, RecordCallback preSetup) {
  clonedMaterial = material;
  BlurMaterial = blurMaterial;
  UpdateMaterialProperties = std::move(updateMaterialProperties);
  Enabled = enabled;
  preSetupCommandBuffer = std::move(preSetup);
}

std::shared_ptr<WeatherCommandBuffer> KyrnFullScreenEffect::GetOrCreateClimoraCommandBuffer(Camera& camera) {
  for (const auto& record : climoraCommandBuffers) {
    if (record->Camera == &camera) return record;
  }
  const auto record = std::make_shared<WeatherCommandBuffer>();
  record->CommandBuffer = std::make_shared<CommandBuffer>(CommandBufferName);
  record->Camera = camera;
  return climoraCommandBuffers.emplace_back(record);
}

WeatherCommandBuffer* KyrnFullScreenEffect::CreateCommandBuffer(
    Camera& camera, const std::shared_ptr<KyrnTemporalReprojectionState>& reprojState,
    WeatherDownsampleScale downsampleScale, const RecordCallback& preSetup) {
  if (!KyrnWeather::Instance()) {
    Log::Error("Cannot create command buffer, WeatherScript.Instance is null");
    return nullptr;
  }
  const std::shared_ptr<WeatherCommandBuffer> record = GetOrCreateClimoraCommandBuffer(camera);
  // The record still holds the queue at which it was attached; the buffer must leave that event
  // before the value is replaced below.
  camera.RemoveCommandBuffer(record->RenderQueue, record->CommandBuffer);
  record->CommandBuffer->Clear();
  record->Material = clonedMaterial;
  record->ReprojectionState = reprojState;
  record->RenderQueue = RenderQueue;

  PublishScale(*record->CommandBuffer, downsampleScale);
  preSetup(*record);
  RecordPasses(*record, downsampleScale);

  // What the steps above logged may have led a script to switch the effect off.
  if (record.use_count() == 1) return nullptr;
  camera.AddCommandBuffer(RenderQueue, record->CommandBuffer);
  if (KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance()) hub->AddCommandBuffer(record);
  // The list holds the record, so the raw pointer stays valid until Dispose drops it.
  return record.get();
}

void KyrnFullScreenEffect::PreRenderCamera(const Camera& camera) const {
  const auto found = std::ranges::find_if(
      climoraCommandBuffers, [&](const auto& record) { return record->Camera == &camera && record->Material; });
  if (found == climoraCommandBuffers.end()) return;
  // The copy keeps the record alive if the callback disposes of the effect.
  const std::shared_ptr<WeatherCommandBuffer> record = *found;
  UpdateMaterialProperties(*record);
}

void KyrnFullScreenEffect::AttachPostProcessing(CommandBuffer& buffer, const Ref<Material>& material,
                                                RenderTextureFormat format, const TargetId& renderedImage,
                                                const KyrnTemporalReprojectionState* reprojState,
                                                const Camera* camera) const {
  if (!material || material->PassCount() < 3) return;
  if (renderedImage == CameraTargetIdentifier()) {
    Log::Error("Climora command buffer post processing cannot blit directly to camera target");
    return;
  }

  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  // The larger enum value of the two sets the size of the temporary targets.
  const WeatherDownsampleScale scale = std::max(DownsampleScale, DownsampleScalePostProcess);
  const RenderTextureDescriptor descriptor =
      KyrnFullScreenEffectUtil::GetRenderTextureDescriptor(static_cast<int>(scale), 0, 1, format, 0, camera);
  PublishScale(buffer, scale);
  buffer.GetTemporary(ids._MainTex4, descriptor);

  if (!reprojState && DownsampleScale < DownsampleScalePostProcess) {
    // The image is first copied to a target of the same descriptor as "_MainTex4", so that pass 2
    // reads and writes at one resolution.
    buffer.GetTemporary(ids._MainTex2, descriptor);
    buffer.SetGlobalTexture(ids._MainTex2, ids._MainTex2);
    buffer.Blit(renderedImage, ids._MainTex2);
    buffer.Blit(ids._MainTex2, ids._MainTex4, material, 2);
    buffer.ReleaseTemporary(ids._MainTex2);
  } else if (!reprojState) {
    buffer.SetGlobalTexture(ids._MainTex2, renderedImage);
    buffer.Blit(renderedImage, ids._MainTex4, material, 2);
  }

  // Pass 3 writes to the rendered image and not to the scaled temporary, so the effect's own scale
  // is published before it.
  PublishScale(buffer, DownsampleScale);
  buffer.SetGlobalTexture(ids._MainTex4, ids._MainTex4);
  buffer.Blit(ids._MainTex4, renderedImage, material, 3);
  buffer.ReleaseTemporary(ids._MainTex4);
}

void KyrnFullScreenEffect::Dispose() {
  // Only a material marked as a copy is destroyed, and only while playing; one without the mark
  // may be a shared asset and is left alone. Lower case lets a name such as "Fog (Clone)" match.
  if (Application::IsPlaying() && clonedMaterial &&
      Strings::Contains(Strings::ToLower(clonedMaterial->Name()), "(clone)")) {
    DestroyImmediate(std::exchange(clonedMaterial, {}));
  }
  KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance();
  // The member list is empty before the loop starts, so a nested Dispose finds no records, while
  // the exchanged list keeps them alive until each is detached.
  for (const auto& record : std::exchange(climoraCommandBuffers, {})) {
    if (hub) hub->RemoveCommandBuffer(record);
    // The record's own queue counts here, since the effect's RenderQueue is public and may have
    // changed after the build.
    if (record->Camera) record->Camera->RemoveCommandBuffer(record->RenderQueue, record->CommandBuffer);
    record->CommandBuffer->Clear();
  }
  Enabled = false;
}

}  // namespace Halcyra
