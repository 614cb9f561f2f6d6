/*
 * Turns the facing of a sun or moon into a position on a colour gradient, and gathers the object's
 * components when it is created. A sun also enters itself in the light manager's list, which the
 * day cycle walks to turn the suns.
 */
#include "environment/lights/KyrnCelestialObject.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "environment/lights/KyrnLightManager.h"

namespace Halcyra {

using namespace Vell;

bool KyrnCelestialObject::LightIsActive() const { return Light && Light->Enabled() && IsActive(); }

float KyrnCelestialObject::GetGradientLookup() const {
  if (!LightIsActive()) return 1;
  const Vector3 forward = GetTransform().Forward();
  // A light for orthographic cameras is measured along x or z, according to the camera mode; if
  // that mode resolves to perspective, height is used after all.
  if (!OrbitTypeIsPerspective()) {
    const CameraMode mode = KyrnWeather::ResolveCameraMode();
    if (mode == CameraMode::OrthographicXZ) return (forward.x + 1) / 2;
    if (mode == CameraMode::OrthographicXY) return (forward.z + 1) / 2;
  }
  // The object looks down at the world, so overhead its forward y is -1 and the result is 1; at
  // the horizon y is 0 and the result 0.5.
  return (1 - forward.y) / 2;
}

Color KyrnCelestialObject::GetGradientColor(const Gradient* gradient) const {
  return KyrnLightManager::EvaluateGradient(gradient, GetGradientLookup());
}

void KyrnCelestialObject::UpdateInternal() {
  if (KyrnLightManager* manager = KyrnLightManager::Instance(); manager && IsSun) {
    std::vector<Ref<KyrnCelestialObject>>& suns = manager->Suns();
    // The check keeps repeated calls from listing the same sun twice.
    if (std::ranges::none_of(suns, [this](const auto& sun) { return sun == this; })) suns.emplace_back(this);
  }
  // Only empty references are filled, so a component set earlier is kept. The `Vell::` prefix is
  // needed because the members share their types' names.
  if (!Light) Light = GetComponent<Vell::Light>();
  if (!Renderer) Renderer = GetComponent<Vell::Renderer>();
  if (!MeshFilter) MeshFilter = GetComponent<Vell::MeshFilter>();
  if (!Collider) Collider = GetComponent<Vell::Collider>();
  // Runs on each call, so a renderer that was switched on again goes off here.
  if (Renderer) Renderer->SetEnabled(false);
}

void KyrnCelestialObject::Describe(TypeBuilder<KyrnCelestialObject>& type) {
  using Self = KyrnCelestialObject;
  type.PublicField("ShaftMultiplier", &Self::ShaftMultiplier)
      .PublicField("HorizonMultiplier", &Self::HorizonMultiplier)
      .PublicField("IsSun", &Self::IsSun)
      .PublicField("OrbitType", &Self::OrbitType)
      .PublicField("RotateYDegrees", &Self::RotateYDegrees)
      .PublicField("TintColor", &Self::TintColor)
      .PublicField("TintIntensity", &Self::TintIntensity)
      .PublicField("Scale", &Self::Scale)
      .PublicField("LightPower", &Self::LightPower)
      .PublicField("LightMultiplier", &Self::LightMultiplier)
      .ReadOnly("Renderer", &Self::Renderer)
      .ReadOnly("MeshFilter", &Self::MeshFilter)
      .ReadOnly("Light", &Self::Light)
      .ReadOnly("Collider", &Self::Collider)
      .Property("ViewportPosition", [](const Self& self) { return self.ViewportPosition; })
      .Property("IsActive", &Self::IsActive)
      .Property("LightIsActive", &Self::LightIsActive)
      .Property("OrbitTypeIsPerspective", &Self::OrbitTypeIsPerspective)
      .Method("GetGradientColor",
              [](const Self& self, const std::optional<Gradient>& gradient) {
                // An empty optional is passed on as null, the method's way of saying that there is
                // no gradient.
                return self.GetGradientColor(gradient ? &*gradient : nullptr);
              })
      .Method("GetGradientLookup", &Self::GetGradientLookup);
}

}  // namespace Halcyra
