/*
 * Packs the scene's directional lights into arrays of sixteen slots and publishes them, with the
 * main sun's values, as shader properties. The list of lights is gathered at the start; after that
 * a callback registered in OnEnable refills the slots for the camera about to render. The arrays
 * are members reused from one camera to the next, so they reflect the last camera served. Time and
 * fog strength go out separately, in the late update.
 */
#include "environment/lights/KyrnLightManager.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/hub/KyrnCommandBufferManager.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Intensity takes the place of alpha, so the light's own alpha does not reach the shaders.
Vector4 ColorAndIntensity(const Light& light) { return light.GetColor().WithAlpha(light.Intensity()).ToVector4(); }

// Raises the intensity as the light nears the horizon: x scales it, z sets how fast the gain falls
// with height, and y caps what is added. With intensity 1 and a multiplier of (3, 1, 2), height 0
// gives 3, clamped to 2; height 0.5 gives 0.75, lifted back to 1. The inner maximum keeps a height
// rounded past 1 from giving the power a negative base.
float HorizonIntensity(float intensity, float height, const Vector3& multiplier) {
  const float raised = multiplier.x * intensity * std::pow(std::max(1 - std::abs(height), 0.0F), multiplier.z);
  return Math::Clamp(raised, intensity, intensity + multiplier.y);
}

}  // namespace

// Reads the stored sun without searching for one, so the result is null until SunPerspective has
// found it.
KyrnCelestialObject* KyrnLightManager::SunForCamera(const Camera* /*camera*/) {
  const KyrnLightManager* manager = Instance();
  return manager ? manager->sunPerspective.Get() : nullptr;
}

// WithAlpha sets the alpha again after the multiplication: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5).
Color KyrnLightManager::EvaluateGradient(const Gradient* gradient, float lookup) {
  if (!gradient) return Color::White;
  const Color color = gradient->Evaluate(lookup);
  return (color * color.a).WithAlpha(color.a);
}

// The loop does not run while the stored sun is alive; once that is gone, the next call searches
// again.
KyrnCelestialObject* KyrnLightManager::SunPerspective() {
  for (size_t i = 0; !sunPerspective && i < suns.size(); ++i) {
    if (suns[i] && suns[i]->OrbitTypeIsPerspective()) sunPerspective = suns[i];
  }
  return sunPerspective.Get();
}

// A light enabled after this call stays unknown until the next one, whereas a listed light that
// gets disabled is skipped when the slots are filled.
void KyrnLightManager::UpdateAllLights() {
  lights.clear();
  for (Light* light : FindComponents<Light>()) {
    if (light->Enabled() && light->GetLightType() == LightType::Directional) lights.emplace_back(light);
  }
}

// The collider is only tested for presence. Without a camera the lights get no new viewport
// positions.
void KyrnLightManager::UpdateShaderVariables(const Camera* camera, const KyrnShaderProperties& properties,
                                             const Collider* collider) {
  if (!camera && !collider) {
    Log::Error("Must pass camera or collider to UpdateShaderVariables method");
    return;
  }
  SetLightsByTypeToShader(camera, properties);
  SetShaderSunProperties(SunPerspective(), properties);
}

void KyrnLightManager::SetLightsByTypeToShader(const Camera* camera, const KyrnShaderProperties& properties) {
  if (lights.empty() && Application::IsPlaying()) Log::Error("没有灯光，请检查");
  // Destroyed lights must leave the list before the loop dereferences its entries.
  std::erase(lights, nullptr);

  // The index moves on only when a light is accepted, so the next light overwrites a refused one.
  // If the second of three is refused, the third lands in slot 1.
  size_t next = 0;
  for (const Ref<Light>& light : lights) {
    if (next < MaximumLightCount && ProcessLightProperties(*light, camera, next)) ++next;
  }
  // Shaders get no count, so a slot without a light must be dark.
  for (; next < MaximumLightCount; ++next) lightColorsDir[next] = lightVar1Dir[next] = Vector4::Zero;

  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  // Unfilled slots may still hold positions and powers from an earlier camera; their zero colour
  // and var1 are what make them dark.
  properties.SetVectorArray(ids._ClimoraDirLightColor, lightColorsDir);
  properties.SetVectorArray(ids._ClimoraDirLightViewportPosition, lightViewportPositionsDir);
  properties.SetVectorArray(ids._ClimoraDirLightVar1, lightVar1Dir);
  properties.SetVectorArray(ids._ClimoraDirLightPosition, lightPositionsDir);
  properties.SetVectorArray(ids._ClimoraDirLightPower, lightPowerDir);
}

// A refused light may already have written to its slot, so the caller has to reuse or darken it.
bool KyrnLightManager::ProcessLightProperties(const Light& light, const Camera* camera, size_t slot) {
  if (!light.IsActiveAndEnabled() || light.GetLightType() != LightType::Directional) return false;
  // Cleared before the viewport step, which writes y; z and w stay 0 for a light without a
  // celestial object.
  lightVar1Dir[slot] = Vector4::Zero;
  if (camera) SetShaderViewportPosition(light, *camera, slot);
  lightColorsDir[slot] = ColorAndIntensity(light);
  lightPositionsDir[slot] = Vector4(-light.GetTransform().Forward(), -1);

  const auto* body = light.GetComponent<KyrnCelestialObject>();
  if (!body) {
    lightPowerDir[slot] = {1, 1, light.ShadowStrength(), 1};
    return true;
  }
  lightPowerDir[slot] = Vector4::Zero;
  // A sun with a perspective orbit shows to perspective cameras and the others to orthographic
  // ones. No camera counts as perspective.
  if (body->OrbitTypeIsPerspective() != (!camera || !camera->Orthographic())) return false;
  lightVar1Dir[slot].z = body->ShaftMultiplier;
  lightVar1Dir[slot].w = HorizonIntensity(light.Intensity(), lightPositionsDir[slot].y, body->HorizonMultiplier);
  lightPowerDir[slot] = {body->LightPower, body->LightMultiplier, light.ShadowStrength(), 1};
  return true;
}

void KyrnLightManager::SetShaderViewportPosition(const Light& light, const Camera& camera, size_t slot) {
  const Vector3 seen = camera.WorldToViewportPoint(light.GetTransform().Position());
  // Fades the light with its distance from the viewport's centre: full at 0, half at 1, nothing
  // from 2 on.
  const float offCentre = std::min(1.0F, (seen.XY() - camera.Viewport().Center()).Magnitude() / 2);
  lightViewportPositionsDir[slot] = Vector4(seen, Math::SmoothStep(1, 0, offCentre) * light.Intensity());

  const auto owner = std::ranges::find_if(suns, [&](const auto& sun) { return sun && sun->Light == &light; });
  if (owner == suns.end()) return;
  (*owner)->ViewportPosition = seen;
  lightVar1Dir[slot].y = (*owner)->OrbitTypeIsPerspective() ? 0 : 1;
}

// Without a sun or its light the previous values stay published. The size divisor is 0.5 up to a
// |down.y| of 1/6 and 1 from 1/3 on, so a Scale of 0.2 gives 0.4 at the horizon and 0.2 high up.
void KyrnLightManager::SetShaderSunProperties(const KyrnCelestialObject* sun, const KyrnShaderProperties& properties) {
  if (!sun || !sun->Light) return;
  const Light& light = *sun->Light;
  const Vector3 down = sun->GetTransform().Forward();
  const Vector3 down2D = Quaternion::AngleAxis(-90, Vector3::Right) * down;
  const Vector3 position = sun->GetTransform().Position();
  const float intensity = light.Intensity();
  // The disc swells to twice its size at the horizon.
  const float size = std::min(1.0F, sun->Scale / Math::Clamp(3 * std::abs(down.y), 0.5F, 1.0F));

  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  properties.SetVector(ids._ClimoraSunDirectionUp, Vector4(-down));
  properties.SetVector(ids._ClimoraSunDirectionUp2D, Vector4(-down2D));
  properties.SetVector(ids._ClimoraSunDirectionDown, Vector4(down));
  properties.SetVector(ids._ClimoraSunDirectionDown2D, Vector4(down2D));
  properties.SetVector(ids._ClimoraSunPositionNormalized, Vector4(position.Normalized()));
  properties.SetVector(ids._ClimoraSunPositionWorldSpace, Vector4(position));
  properties.SetVector(ids._ClimoraSunColor, ColorAndIntensity(light));
  properties.SetVector(ids._ClimoraSunTintColor,
                       sun->TintColor.WithAlpha(sun->TintColor.a * sun->TintIntensity).ToVector4());
  properties.SetVector(ids._ClimoraSunLightPower,
                       {sun->LightPower, sun->LightMultiplier, light.ShadowStrength(), 1 - light.ShadowStrength()});
  // Holds ready-made powers of the intensity: 4 gives 2, about 2.83 and 16.
  properties.SetVector(ids._ClimoraSunVar1,
                       {size, std::sqrt(intensity), std::pow(intensity, 0.75F), intensity * intensity});
}

void KyrnLightManager::OnEnable() {
  KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance();
  if (!hub) return;
  // The properties are global, so each camera's values replace those of the one before.
  const auto publish = [this](Camera& camera) {
    UpdateShaderVariables(&camera, KyrnShaderProperties::Global, nullptr);
  };
  hub->RegisterPreRender(publish, this, true);
}

// At 50.5 seconds the time vector is (2.525, 50.5, 2, 50): a twentieth of the time, the time, and
// the whole part of both.
void KyrnLightManager::OnLateUpdate() {
  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  const float seconds = Time::TimeSinceSceneLoad();
  const float slow = seconds * 0.05F;
  Shader::Globals().SetFloat(ids._ClimoraFogDirectionalLightScatterIntensity, FogDirectionalLightScatterIntensity);
  Shader::Globals().SetVector(ids._ClimoraTime, {slow, seconds, std::trunc(slow), std::trunc(seconds)});
}

void KyrnLightManager::Describe(TypeBuilder<KyrnLightManager>& type) {
  type.Field("FogDirectionalLightScatterIntensity", &KyrnLightManager::FogDirectionalLightScatterIntensity);
}

}  // namespace Halcyra
