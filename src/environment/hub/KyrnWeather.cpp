/*
 * Finds and remembers one component per type, and turns a camera mode and a camera into a definite
 * way of looking at the world. Lookups share one process-wide table, in which a component that was
 * found stays until it dies, and an optional one that was not found is marked absent until that
 * mark is cleared.
 */
#include "environment/hub/KyrnWeather.h"

#include <unordered_map>

#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/Shader.h"
#include "engine/object/TeardownScope.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "environment/hub/ClimoraShaderIds.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Lookup {
  Ref<Behaviour> instance;
  bool knownAbsent = false;
};

// The first request for a type creates an empty entry. References into an `unordered_map` survive
// later insertions, so a caller may hold one while other types are looked up.
Lookup& LookupOf(const Type& type) { return Singleton<std::unordered_map<const Type*, Lookup>>::Instance()[&type]; }

}  // namespace

Behaviour* KyrnWeather::FindInstance(const Type& type, bool required) {
  Lookup& lookup = LookupOf(type);
  // During teardown this returns what is already known, possibly null, and records no absence. A
  // remembered instance is not tested again, so it may have been disabled since.
  if (lookup.instance || lookup.knownAbsent || TeardownScope::IsOpen()) return lookup.instance.Get();

  const bool evenDisabled = &type == &TypeOf<KyrnWeather>();
  ForEachObject(type, [&](Object& object) {
    auto& candidate = static_cast<Behaviour&>(object);
    // The first match wins; later objects are visited but change nothing.
    if (lookup.instance || !candidate.GetGameObject().ActiveInHierarchy()) return;
    if (evenDisabled || candidate.Enabled()) lookup.instance = candidate;
  });
  if (lookup.instance) return lookup.instance.Get();

  lookup.knownAbsent = !required;
  if (required && Application::IsPlaying()) {
    Log::Error("Object of type {} is required, please ensure it is active in the ClimoraPrefab", type.Name());
  }
  return nullptr;
}

void KyrnWeather::ForgetAbsence(const Type& type) { LookupOf(type).knownAbsent = false; }

CameraMode KyrnWeather::ResolveCameraMode(std::optional<CameraMode> mode, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  // A mode that is passed in avoids the root lookup, and with it the error logged when the root is
  // missing.
  if (!mode) {
    const KyrnWeather* root = Instance();
    mode = root ? root->CameraType : CameraMode::Auto;
  }
  if (mode == CameraMode::Auto) {
    return camera && camera->Orthographic() ? CameraMode::OrthographicXY : CameraMode::Perspective;
  }
  return camera && mode == CameraMode::Unknown ? CameraMode::OrthographicXZ : *mode;
}

bool KyrnWeather::ShouldIgnoreCamera(const Behaviour* component, const Camera* camera) {
  return !camera || !Instance() || !component || !component->IsActiveAndEnabled();
}

void KyrnWeather::OnUpdate() {
  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  // Both factors go back to 1 in every update, so a lower value has to be set again each frame.
  Shader::Globals().SetFloat(ids._ClimoraCloudGlobalShadow, 1);
  Shader::Globals().SetFloat(ids._ClimoraCloudGlobalShadow2, 1);
}

void KyrnWeather::Describe(TypeBuilder<KyrnWeather>& type) { type.Field("CameraType", &KyrnWeather::CameraType); }

}  // namespace Halcyra
