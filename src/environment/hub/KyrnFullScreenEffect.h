#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "environment/hub/KyrnFullScreenEffectUtil.h"
#include "environment/hub/WeatherCommandBuffer.h"

namespace Halcyra {

/// Builds one command buffer for each camera, recorded anew in place before that camera culls.
/// By itself it records only what `preSetupCommandBuffer` adds; a derived class adds its passes.
class KyrnFullScreenEffect {
 public:
  using RecordCallback = Vell::Callback<void(WeatherCommandBuffer&)>;

  KyrnFullScreenEffect(std::string commandBufferName, Vell::CameraEvent renderQueue)
      : RenderQueue(renderQueue), CommandBufferName(std::move(commandBufferName)) {}
  virtual ~KyrnFullScreenEffect() = default;

  static Vell::TargetId CameraTargetIdentifier() { return Vell::TargetId::CameraTarget(); }

  /// Takes the owner's settings, which count from the next build on.
  void SetupEffect(const Vell::Ref<Vell::Material>& material, const Vell::Ref<Vell::Material>& blurMaterial,
                   RecordCallback updateMaterialProperties, bool enabled, RecordCallback preSetup);

  std::shared_ptr<WeatherCommandBuffer> GetOrCreateClimoraCommandBuffer(Vell::Camera& camera);

  /// Records the camera's buffer and attaches it. Without a weather root it logs and returns null.
  WeatherCommandBuffer* CreateCommandBuffer(Vell::Camera& camera,
                                            const std::shared_ptr<KyrnTemporalReprojectionState>& reprojState,
                                            WeatherDownsampleScale downsampleScale, const RecordCallback& preSetup);

  /// Builds the camera's buffer with the effect's own settings.
  void PreCullCamera(Vell::Camera& camera) { CreateCommandBuffer(camera, {}, DownsampleScale, preSetupCommandBuffer); }
  /// Runs `UpdateMaterialProperties` on the camera's record, once that has a material.
  void PreRenderCamera(const Vell::Camera& camera) const;

  /// Records the material's pass 2 from the image into "_MainTex4", and its pass 3 back.
  void AttachPostProcessing(Vell::CommandBuffer& buffer, const Vell::Ref<Vell::Material>& material,
                            Vell::RenderTextureFormat format, const Vell::TargetId& renderedImage,
                            const KyrnTemporalReprojectionState* reprojState, const Vell::Camera* camera) const;

  /// Detaches and drops every buffer, and destroys the material if its name marks it as a "(clone)".
  void Dispose();

  Vell::CameraEvent RenderQueue;
  std::string CommandBufferName;
  int SourceBlendMode = 1;  ///< The composite's blend factors as shaders number them: one,
  int DestBlendMode = 10;   ///< and one minus source alpha.
  bool Enabled = false;
  WeatherDownsampleScale DownsampleScale = WeatherDownsampleScale::SixteenthResolution;
  WeatherDownsampleScale DownsampleScalePostProcess = WeatherDownsampleScale::HalfResolution;
  RecordCallback UpdateMaterialProperties;
  RecordCallback preSetupCommandBuffer;
  Vell::Ref<Vell::Material> BlurMaterial;

 protected:
  /// Adds the effect's own commands to a record that is filled in.
  virtual void RecordPasses(WeatherCommandBuffer& /*record*/, WeatherDownsampleScale /*downsampleScale*/) const {}

 private:
  Vell::Ref<Vell::Material> clonedMaterial;
  std::vector<std::shared_ptr<WeatherCommandBuffer>> climoraCommandBuffers;
};

}  // namespace Halcyra
