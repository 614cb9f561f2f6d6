/*
 * Decides whether a camera draws straight into its own target or into a borrowed texture of its
 * viewport's size, and brings the picture back afterwards. Begin makes the choice, and Target and
 * Viewport then answer by whether `intermediate` is set. Finish runs the last effects, hands the
 * picture over and drops the intermediate, so from then on Target gives the camera's own output.
 * End gives back what is still held, also when rendering stopped before Finish.
 */
#include "engine/render/pass/CameraTargets.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"

namespace Vell {
namespace {

constexpr int depthBits = 24;

// Empties the reference as the texture goes back, so a member such as `intermediate` tests as null
// at once and cannot be returned twice.
void GiveBack(Ref<RenderTexture>& texture) { RenderTexture::ReleaseTemporary(std::exchange(texture, {})); }

}  // namespace

void CameraTargets::Begin(const Camera& camera, Uses uses) {
  output = {camera.Target().color.Get(), camera.Target().depth.Get()};
  area = camera.PixelViewport();
  if (!HasArea()) return;

  const Ref<RenderTexture> texture = OutputTexture();
  // A viewport of 960 by 1080 in a target of 1920 by 1080 does not cover it, and neither does one
  // that starts anywhere but at 0, 0.
  coversOutput = area == PixelRect{0, 0, texture->Width(), texture->Height()};
  format = camera.AllowHdr() ? RenderTextureFormat::DefaultHDR : texture->Format();

  // Whoever gave separate buffers reads them afterwards, so those are always drawn into.
  if (output.depth && coversOutput) return;
  const bool readsDepth = camera.GetDepthTextureMode() != DepthTextureMode::None;
  // Final effects always need an intermediate. Other readers of the picture need one only for HDR
  // or a partial viewport, and a depth texture only when the output is partial or has no depth of
  // its own.
  const bool needed = uses.hasFinalEffects || (uses.readsPicture && (camera.AllowHdr() || !coversOutput)) ||
                      (readsDepth && (!coversOutput || !texture->HasDepth()));
  if (!needed) return;

  // The screen takes its sample count from the quality settings, where 0 is raised to 1 below.
  const int samples = output.color ? texture->Samples() : QualitySettings::Current().antiAliasing;
  intermediate = RenderTexture::GetTemporary(
      {area.width, area.height, depthBits, format, camera.AllowMsaa() ? std::max(samples, 1) : 1});
  const ClearMode clearMode = camera.GetClearMode();
  // These two modes keep the colors already in the target, which a borrowed texture lacks, so they
  // are copied in first. Only Nothing keeps the depth as well.
  if (clearMode == ClearMode::Depth || clearMode == ClearMode::Nothing) {
    CopyOutputInto(intermediate, clearMode == ClearMode::Nothing);
  }
}

void CameraTargets::End() {
  GiveBack(intermediate);
  if (depthTexture) {
    // This must come before publishing: it empties `depthTexture`, so the global becomes null and
    // no shader goes on reading a texture that was given back.
    GiveBack(depthTexture);
    PublishDepthTexture();
  }
  output = {};
}

RenderTarget CameraTargets::Target() const { return intermediate ? RenderTarget{intermediate, {}} : output; }

std::optional<PixelRect> CameraTargets::Viewport() const {
  // No value stands for the whole target. The intermediate is exactly as large as the area, so the
  // area's offset must not be applied to it.
  return intermediate || coversOutput ? std::nullopt : std::optional(area);
}

Ref<RenderTexture> CameraTargets::OutputTexture() const {
  return output.color ? output.color : Graphics::ScreenTexture();
}

Ref<RenderTexture> CameraTargets::BorrowPicture() const {
  return RenderTexture::GetTemporary(area.width, area.height, 0, format);
}

void CameraTargets::CopyOutputInto(const Ref<RenderTexture>& texture, bool withDepth) {
  const Ref<RenderTexture> source = OutputTexture();
  if (!copyRegion) copyRegion = Material::New(Shader::Find("Hidden/CopyRegion"));
  const auto share = [](int pixels, int whole) { return static_cast<float>(pixels) / static_cast<float>(whole); };
  static const PropertyId regionId = "_Region";
  // Scale first, then offset, as shares of the source: a 960 by 540 area at 960, 0 in a 1920 by
  // 1080 target gives 0.5, 0.5, 0.5, 0.
  copyRegion->SetVector(regionId, {share(area.width, source->Width()), share(area.height, source->Height()),
                                   share(area.x, source->Width()), share(area.y, source->Height())});
  Graphics::Blit(source, texture, copyRegion);

  if (!withDepth) return;
  if (coversOutput && source->HasDepth() && source->Samples() == texture->Samples()) {
    Graphics::CopyDepth(*source, *texture);
  } else {
    Graphics::Clear(std::nullopt, true);
  }
}

void CameraTargets::CaptureDepth() {
  // Takes the depth from wherever draws go now: the intermediate, else the separate depth buffer,
  // else the output.
  const Ref<RenderTexture> source = intermediate ? intermediate : output.depth ? output.depth : OutputTexture();
  if (!source->HasDepth()) return;
  depthTexture = RenderTexture::GetTemporary(area.width, area.height, depthBits, RenderTextureFormat::Depth);
  Graphics::CopyDepth(*source, *depthTexture);
  PublishDepthTexture();
}

void CameraTargets::PublishDepthTexture() const {
  static const PropertyId textureId = "_CameraDepthTexture";
  static const PropertyId presentId = "_HasCameraDepthTexture";
  Shader::Globals().SetTexture(textureId, depthTexture);
  // Written for a null texture too, so that shaders can tell that there is no depth to read.
  Shader::Globals().SetFloat(presentId, depthTexture ? 1 : 0);
}

void CameraTargets::ApplyOpaqueEffects(std::span<Component* const> effects) const {
  if (effects.empty()) return;
  // The effects end in the texture that they start from, so they read a copy. Only color is
  // written back, which leaves the depth for later draws.
  Ref<RenderTexture> copy = BorrowPicture();
  Graphics::Blit(intermediate ? intermediate : OutputTexture(), copy);
  RunEffects(effects, copy, Target().color);
  GiveBack(copy);
}

void CameraTargets::Finish(std::span<Component* const> effects) {
  if (!intermediate) {
    ApplyOpaqueEffects(effects);
    return;
  }

  if (coversOutput) {
    RunEffects(effects, intermediate, output.color);
  } else {
    // Effects fill a whole texture, so for a partial viewport they end in a borrowed one, which is
    // then drawn into the area. Without effects the intermediate itself is drawn there.
    Ref<RenderTexture> result = effects.empty() ? Ref<RenderTexture>() : BorrowPicture();
    if (result) RunEffects(effects, intermediate, result);
    Graphics::SetTarget(output);
    Graphics::SetViewport(area);
    Graphics::BlitToViewport(result ? result : intermediate);
    GiveBack(result);
  }
  GiveBack(intermediate);
}

void CameraTargets::RunEffects(std::span<Component* const> effects, const Ref<RenderTexture>& source,
                               const Ref<RenderTexture>& destination) const {
  if (effects.empty()) Graphics::Blit(source, destination);
  Ref<RenderTexture> from = source;
  for (Component* effect : effects) {
    // With effects A, B and C, A reads the source and writes a borrowed X, B turns X into a
    // borrowed Y, and C writes Y's result to the destination. X and Y go back once they are read;
    // the source stays the caller's.
    const Ref<RenderTexture> to = effect == effects.back() ? destination : BorrowPicture();
    Graphics::SetTarget(to);
    // An effect that fails, or that an earlier callback switched off, must not lose the picture.
    const bool ran = effect->IsActiveAndEnabled() && Guarded([&] { effect->OnRenderImage(*from, to.Get()); });
    if (!ran) Graphics::Blit(from, to);
    if (from != source) GiveBack(from);
    from = to;
  }
}

}  // namespace Vell
