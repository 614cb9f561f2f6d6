/*
 * Gathers a camera's values, the clock, the fog and the ambient light into the property block that
 * `Shader::Globals` returns. `PublishSceneUniforms` is the one entry point; it reads the current
 * render and quality settings afresh on each call, so a later call overwrites the values of the
 * camera before it. Draws that need a camera's values must therefore follow the call for that
 * camera.
 */
#include "engine/render/pass/SceneUniforms.h"

#include <numbers>

#include "engine/application/Time.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace Vell {
namespace {

struct Ids {
  PropertyId time = "_Time";
  PropertyId position = "_CameraPosition";
  PropertyId forward = "_CameraForward";
  PropertyId clip = "_CameraClip";
  PropertyId size = "_CameraSize";
  PropertyId toWorld = "_CameraToWorld";
  PropertyId inverseProjection = "_CameraInverseProjection";
  PropertyId softParticles = "_SoftParticles";
  PropertyId fogColor = "_SceneFogColor";
  PropertyId fogTerms = "_SceneFogTerms";
  PropertyId ambientSky = "_AmbientSky";
  PropertyId ambientEquator = "_AmbientEquator";
  PropertyId ambientGround = "_AmbientGround";
  PropertyId reflectionCube = "_SceneReflection";
  PropertyId reflectionWeights = "_SceneReflectionWeights";
};

/// One formula serves every mode: see `FogAmount` in Fog.glsl.
Vector4 FogTerms(const RenderSettings& settings) {
  // With fog off the terms are zero, and `PublishSceneUniforms` also gives the fog colour an alpha
  // of 0.
  if (!settings.fog) return Vector4::Zero;
  // Turns a power of e into a power of 2, since e^(-d * x) equals 2^(-d * log2(e) * x). A density
  // of 0.01 is stored as about 0.0144.
  constexpr float toBaseTwo = std::numbers::log2e_v<float>;
  const float density = std::max(settings.fogDensity, 0.0F);
  if (settings.fogMode == FogMode::Exponential) return {0, 0, density * toBaseTwo, 0};
  if (settings.fogMode == FogMode::ExponentialSquared) return {0, 0, 0, density * density * toBaseTwo};
  // The lower limit keeps the division finite when the end is at or before the start. A start of
  // 10 and an end of 60 give 0.02 and -0.2, so a distance of 35 yields 0.02 * 35 - 0.2 = 0.5.
  const float span = std::max(settings.fogEnd - settings.fogStart, 1e-3F);
  return {1 / span, -settings.fogStart / span, 0, 0};
}

void PublishCamera(PropertyBlock& globals, const Ids& ids, const CameraView& view, const PixelRect& viewport) {
  // An empty viewport counts as one pixel, so that the reciprocals in the size vector stay finite.
  const auto width = static_cast<float>(std::max(viewport.width, 1));
  const auto height = static_cast<float>(std::max(viewport.height, 1));
  globals.SetVector(ids.position, Vector4(view.position, 1));
  globals.SetVector(ids.forward, Vector4(view.forward));
  globals.SetVector(ids.clip, {view.camera->NearClip(), view.camera->FarClip(), view.orthographic ? 1.0F : 0.0F, 0});
  globals.SetVector(ids.size, {width, height, 1 / width, 1 / height});
  globals.SetMatrix(ids.toWorld, view.view.Inverse());
  globals.SetMatrix(ids.inverseProjection, view.projection.Inverse());
}

void PublishAmbient(PropertyBlock& globals, const Ids& ids, const RenderSettings& settings) {
  const bool flat = settings.ambientMode == AmbientMode::Flat;
  // The intensity scales the three colours in sky mode only. Flat mode puts the one ambient light
  // in all three places, unscaled.
  const float intensity = settings.ambientMode == AmbientMode::Sky ? settings.ambientIntensity : 1;
  globals.SetColor(ids.ambientSky, flat ? settings.ambientLight : settings.ambientSkyColor * intensity);
  globals.SetColor(ids.ambientEquator, flat ? settings.ambientLight : settings.ambientEquatorColor * intensity);
  globals.SetColor(ids.ambientGround, flat ? settings.ambientLight : settings.ambientGroundColor * intensity);

  // Custom mode without a cubemap falls back to the first weight. With a cubemap and an intensity
  // of 0.5 the weights are (0, 0.5, 0, 0), so just one of the first two is ever in use.
  const bool fromCube = settings.reflectionMode == ReflectionMode::Custom && settings.customReflection;
  globals.SetTexture(ids.reflectionCube, settings.customReflection);
  globals.SetVector(ids.reflectionWeights,
                    (fromCube ? Vector4(0, 1, 0, 0) : Vector4(1, 0, 0, 0)) * settings.reflectionIntensity);
}

}  // namespace

void PublishSceneUniforms(const CameraView& view, const PixelRect& viewport) {
  // Built on the first call and kept, so the names are not turned into ids again for each camera.
  static const Ids ids;
  PropertyBlock& globals = Shader::Globals();
  const RenderSettings& settings = RenderSettings::Current();
  globals.SetVector(ids.time, {Time::TimeSinceSceneLoad(), Time::GameTime(), Time::UnscaledTime(), Time::DeltaTime()});
  globals.SetFloat(ids.softParticles, QualitySettings::Current().softParticles ? 1 : 0);
  globals.SetColor(ids.fogColor, settings.fogColor.WithAlpha(settings.fog ? 1 : 0));
  globals.SetVector(ids.fogTerms, FogTerms(settings));
  PublishCamera(globals, ids, view, viewport);
  PublishAmbient(globals, ids, settings);
}

}  // namespace Vell
