/*
 * Moves the suns to suit each camera just before it culls, then publishes the scattering terms as
 * a global shader vector. The hub's callback leads through the component to its profile, which
 * does both in that order. The suns' transforms are shared, so a placement holds only until the
 * next camera's callback.
 */
#include "environment/sky/KyrnSkySphere.h"

#include "engine/reflect/TypeBuilder.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "environment/lights/KyrnLightManager.h"

namespace Halcyra {

using namespace Vell;

void KyrnAtmosphereProfile::Describe(TypeBuilder<KyrnAtmosphereProfile>& type) {
  type.Field("MieG", &KyrnAtmosphereProfile::MieG);
}

void KyrnSkyProfile::SetSkySphereScalesAndPositions(const Camera& camera) {
  KyrnLightManager* lights = KyrnLightManager::Instance();
  if (!lights) return;
  // With a far plane at 1000 the shell is 720, the scale 360 and the distance 648 - 360 = 288.
  // Distance and scale together always make 0.9 of the shell, so a larger sun sits nearer.
  const float shell = 0.72F * camera.FarClip();
  const float scale = shell * 0.5F;
  const float distance = shell * 0.9F - scale;
  const Vector3 centre = camera.GetTransform().Position();
  // An infinite or NaN far plane would put the suns nowhere, so they stay where they were.
  if (!std::isfinite(distance)) return;
  for (const Ref<KyrnCelestialObject>& sun : lights->Suns()) {
    if (!sun || !sun->OrbitTypeIsPerspective()) continue;
    Transform& place = sun->GetTransform();
    place.SetLocalScale(Vector3::One * scale);
    // Stepping back along its forward axis leaves the sun facing the camera.
    place.SetPosition(centre - place.Forward() * distance);
  }
}

void KyrnSkyProfile::SetGlobalSkyParameters(float mie, const KyrnCelestialObject* sun) {
  // The sun only decides whether to publish; none of its values enter the vector.
  if (!sun) return;
  const float squared = mie * mie;
  Shader::Globals().SetVector(ClimoraShaderIds::Get()._ClimoraSkyMie,
                              {1.5F * (1 - squared) / (2 + squared), 1 + squared, 2 - mie, 0});
}

void KyrnSkyProfile::SetShaderSkyParameters(const KyrnCelestialObject* sun) const {
  if (AtmosphereProfile) SetGlobalSkyParameters(AtmosphereProfile->MieG, sun);
}

void KyrnSkyProfile::UpdateSkySphere(const Camera& camera, const KyrnCelestialObject* sun) const {
  SetSkySphereScalesAndPositions(camera);
  SetShaderSkyParameters(sun);
}

void KyrnSkyProfile::Describe(TypeBuilder<KyrnSkyProfile>& type) {
  type.Field("AtmosphereProfile", &KyrnSkyProfile::AtmosphereProfile);
}

void KyrnSkySphere::OnEnable() {
  if (KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance()) {
    hub->RegisterPreCull([this](Camera& camera) { CameraPreCull(camera); }, this);
  }
}

void KyrnSkySphere::OnDestroy() {
  // The registered callback captures `this`, so it must be gone before the object is.
  if (KyrnCommandBufferManager* hub = KyrnCommandBufferManager::Instance()) hub->UnregisterPreCull(this);
}

void KyrnSkySphere::CameraPreCull(const Camera& camera) const {
  if (!kyrnSkyProfile) return;
  if (KyrnLightManager* lights = KyrnLightManager::Instance()) {
    kyrnSkyProfile->UpdateSkySphere(camera, lights->SunPerspective());
  }
}

void KyrnSkySphere::Describe(TypeBuilder<KyrnSkySphere>& type) {
  type.Field("kyrnSkyProfile", &KyrnSkySphere::kyrnSkyProfile);
}

}  // namespace Halcyra
