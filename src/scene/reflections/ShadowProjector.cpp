/*
 * Draws the shadow casters into a texture through a camera on the projector's own object, and lets
 * the projector's material throw that picture. OnStart builds the camera and texture and then
 * turns the object along the light; OnLateUpdate keeps it at its offset from the target. The
 * setters may be called before the start: the layer names are kept until there is a camera, while
 * a direction turns the object at once.
 */
#include "scene/reflections/ShadowProjector.h"

#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Projector.h"
#include "scene/effects/CopyLens.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int textureSide = 1024;
/// Before every camera that may show the shadow, so that it does not trail its caster by a frame.
constexpr float lightCameraDepth = -1000;

// Tries the two sun paths in order, then the child "Hero light" of "Main". The result is null when
// none of them is found.
const Transform* FindSceneLight() {
  for (const char* path : {"Main/Weather/DayNightCycle/SunRoot/Sun", "Weather/DayNightCycle/SunRoot/Sun"}) {
    if (const GameObject* sun = GameObject::Find(path)) return &sun->GetTransform();
  }
  const GameObject* main = GameObject::Find("Main");
  return main ? main->GetTransform().Find("Hero light") : nullptr;
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
bool HasDirection(const Vector3& vector) { return vector.SqrMagnitude() >= 1e-10F; }

}  // namespace

ShadowProjector::ShadowProjector() : shadowReplaceShader{Shader::Find("Game/ShadowCaster")} {}

void ShadowProjector::SetLightForward(const Vector3& direction) {
  lightForward = direction;
  ApplyLightDirection();
}

void ShadowProjector::SetCullingMasks(const std::optional<std::vector<std::string>>& layerNames) {
  cullingMasks = layerNames;
  ApplyCullingMask();
}

void ShadowProjector::OnStart() {
  MakeLightCamera();
  ApplyLightDirection();
}

void ShadowProjector::OnLateUpdate() {
  if (!target) return;
  Transform& place = GetTransform();
  const Vector3 forward = place.Forward();
  // Turns only about the light's direction, to follow the target's up. With the target at the
  // origin, a forward of (0, -1, 0) and an offset of -5, the projector stands at (0, 5, 0).
  place.SetPositionAndRotation(target->Position() + forward * offset, Quaternion::LookRotation(forward, target->Up()));
}

void ShadowProjector::OnDestroy() {
  const Projector* projector = GetComponent<Projector>();
  // Clears the slot only if it still holds this object's texture, so a picture that something else
  // has since put into the material stays.
  if (shadowRt && projector && projector->GetMaterial() &&
      projector->GetMaterial()->GetTexture("_ShadowTex") == *shadowRt) {
    projector->GetMaterial()->SetTexture("_ShadowTex", nullptr);
  }
  // The camera draws into shadowRt, so it is stopped before the texture is given up.
  if (lightCamera) lightCamera->SetEnabled(false);
  Destroy(lightCamera);
  shadowRt.reset();
}

void ShadowProjector::MakeLightCamera() {
  const auto& projector = RequireComponent<Projector>();
  const WorkTexture& texture = shadowRt.emplace(textureSide, textureSide);
  texture->SetName("ShadowProjector");

  // The clone of a started projector already has the camera.
  lightCamera = GetGameObject().GetOrAddComponent<Camera>();
  // Takes the projector's lens, so that the picture covers the same volume that the projector
  // throws it into. The settings below come after the copy so that they have the last word.
  CopyLens(projector, *lightCamera);
  lightCamera->SetOrthographic(true);
  lightCamera->SetDepth(lightCameraDepth);
  lightCamera->SetClearMode(ClearMode::SolidColor);
  // Where no caster is drawn, the texture holds zero in all four channels.
  lightCamera->SetBackgroundColor({0, 0, 0, 0});
  lightCamera->SetAllowMsaa(false);
  lightCamera->SetTargetTexture(texture);
  ApplyCullingMask();
  // isReplaceShadow is read only here, so setting it after the start changes nothing.
  if (isReplaceShadow) lightCamera->SetReplacementShader(shadowReplaceShader, "RenderType");
  if (projector.GetMaterial()) projector.GetMaterial()->SetTexture("_ShadowTex", texture);
}

void ShadowProjector::ApplyCullingMask() const {
  if (!lightCamera) return;
  int mask = 0;
  // No list and an empty list differ: the first falls back to "CastShadow", the second leaves the
  // mask at 0 and the camera draws no layer.
  for (const std::string& name : cullingMasks.value_or(std::vector<std::string>{"CastShadow"})) {
    mask |= Layers::Mask(Layers::NameToLayer(name));
  }
  lightCamera->SetCullingMask(mask);
}

void ShadowProjector::ApplyLightDirection() {
  // A found light's direction is stored in lightForward, so the light is read once and its later
  // turns are not followed. If none is found, the object keeps its rotation and lightForward stays
  // zero, so the next call searches again.
  if (!HasDirection(lightForward)) {
    const Transform* light = FindSceneLight();
    if (!light) {
      Log::Error("not found Hero light");
      return;
    }
    lightForward = light->Forward();
  }
  GetTransform().SetForward(lightForward);
}

void ShadowProjector::Describe(TypeBuilder<ShadowProjector>& type) {
  // The field holds the ShaderReference itself, while the property of the same name reads and
  // takes a plain Ref<Shader>.
  type.Field("target", &ShadowProjector::target)
      .Field("shadowReplaceShader", &ShadowProjector::shadowReplaceShader)
      .Field("offset", &ShadowProjector::offset)
      .Field("isReplaceShadow", &ShadowProjector::isReplaceShadow)
      .Field("lightForward", &ShadowProjector::lightForward)
      .Field("cullingMasks", &ShadowProjector::cullingMasks)
      .Property(
          "shadowReplaceShader", [](const ShadowProjector& self) -> Ref<Shader> { return self.shadowReplaceShader; },
          [](ShadowProjector& self, const Ref<Shader>& shader) { self.shadowReplaceShader = {shader}; })
      .Method("SetTarget", &ShadowProjector::SetTarget)
      .Method("SetIsReplaceShadow", &ShadowProjector::SetIsReplaceShadow)
      .Method("SetLightForward", &ShadowProjector::SetLightForward)
      .Method("SetCullingMasks", &ShadowProjector::SetCullingMasks);
}

}  // namespace Halcyra
