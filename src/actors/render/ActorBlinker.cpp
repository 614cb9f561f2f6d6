/*
 * Runs a timed rim-light flash over all renderers found below the object. Blink loads three
 * countdowns and collects two lists, plain renderers and HalcyraRenderer wrappers; OnUpdate then
 * spends the countdowns one after another and sends each intensity through Write. Both lists
 * belong to the current flash: the end of the fall takes the keywords off and empties them, and a
 * new Blink does the same before it collects again.
 */
#include "actors/render/ActorBlinker.h"

#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/ShaderKeywords.h"
#include "scene/renderers/ShaderProperty.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float rimRise = 3.5F;  ///< How far above its base the rim climbs.

PropertyId RimKeyword() {
  static const PropertyId keyword("ENABLE_RIM");
  return keyword;
}

}  // namespace

PropertyId ActorBlinker::RimIntensityID() { return ShaderProperty::RimIntensity(); }

PropertyId ActorBlinker::RimFresnelID() { return ShaderProperty::RimFresnel(); }

void ActorBlinker::Blink(float fadeInTime, float fadeHoldTime, float fadeOutTime) {
  blinkFadeIn = blinkFadeInTotal = fadeInTime;
  blinkFadeHold = fadeHoldTime;
  blinkFadeOut = blinkFadeOutTotal = fadeOutTime;
  // The wrappers of an unfinished flash lose the keyword before the list is cleared, since one
  // that has left the hierarchy would not be found again below.
  for (const Ref<HalcyraRenderer>& wrapper : renderers) {
    if (wrapper) wrapper->UnsetKeyword(ShaderKeywordExtensions::Rim);
  }
  renderers.clear();
  for (HalcyraRenderer* wrapper : GetGameObject().GetComponentsInChildren<HalcyraRenderer>()) {
    renderers.emplace_back(wrapper);
    wrapper->SetKeyword(ShaderKeywordExtensions::Rim);
  }
  // Still walks the previous flash's list, so it has to come before emplace replaces that list.
  SwitchRimOff();
  blinkRenderers.emplace();
  for (MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
    blinkRenderers->emplace_back(renderer);
  }
  for (SkinnedMeshRenderer* renderer : GetGameObject().GetComponentsInChildren<SkinnedMeshRenderer>()) {
    blinkRenderers->emplace_back(renderer);
  }
  for (const Ref<Renderer>& renderer : *blinkRenderers) {
    const Ref<Material> material = renderer->OwnMaterial();
    if (!material) continue;
    material->EnableKeyword(RimKeyword());
    material->SetFloat(RimIntensityID(), rimlimitfloat);
    material->SetFloat(RimFresnelID(), 2);
  }
}

void ActorBlinker::SwitchRimOff() {
  if (!blinkRenderers) return;
  for (const Ref<Renderer>& renderer : *blinkRenderers) {
    // A renderer that wears no material took no light.
    if (const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr)
      material->DisableKeyword(RimKeyword());
  }
}

// Materials get the base added and wrappers do not: at the peak of 3.5 with a base of 0.4, a
// material receives 3.9 and a property block 3.5.
void ActorBlinker::Write(float value) {
  if (blinkRenderers) {
    for (const Ref<Renderer>& renderer : *blinkRenderers) {
      if (!renderer) continue;
      if (const Ref<Material> material = renderer->OwnMaterial())
        material->SetFloat(RimIntensityID(), value + rimlimitfloat);
    }
  }
  for (const Ref<HalcyraRenderer>& wrapper : renderers) {
    if (wrapper) wrapper->PropertyBlock()->SetFloat(ShaderProperty::RimIntensity(), value);
  }
}

// One stage runs per frame, and time that overshoots a stage is not carried into the next. The
// divisions are sound because a countdown above 0 has an equal or larger total.
void ActorBlinker::OnUpdate() {
  const float frame = Time::DeltaTime();
  if (blinkFadeIn > 0) {
    Write((1 - blinkFadeIn / blinkFadeInTotal) * rimRise);
    blinkFadeIn -= frame;
  } else if (blinkFadeHold > 0) {
    // The hold writes nothing; the intensity written last stays.
    blinkFadeHold -= frame;
  } else if (blinkFadeOut > 0) {
    // With 0.1 s left of 0.25 s this writes 0.4 * 3.5 = 1.4.
    Write(blinkFadeOut / blinkFadeOutTotal * rimRise);
    blinkFadeOut -= frame;
    if (blinkFadeOut > 0) return;
    SwitchRimOff();
    blinkRenderers.reset();
    for (const Ref<HalcyraRenderer>& wrapper : renderers) {
      if (wrapper) wrapper->UnsetKeyword(ShaderKeywordExtensions::Rim);
    }
    renderers.clear();
  }
}

void ActorBlinker::Describe(TypeBuilder<ActorBlinker>& type) {
  type.Field("rimlimitfloat", &ActorBlinker::rimlimitfloat)
      .Field("fadeIn", &ActorBlinker::fadeIn)
      .Field("fadeHold", &ActorBlinker::fadeHold)
      .Field("fadeOut", &ActorBlinker::fadeOut)
      .StaticProperty("RimIntensityID", [] { return RimIntensityID().Value(); })
      .StaticProperty("RimFresnelID", [] { return RimFresnelID().Value(); })
      .Property("FadeIn", &ActorBlinker::FadeIn)
      .Property("FadeHold", &ActorBlinker::FadeHold)
      .Property("FadeOut", &ActorBlinker::FadeOut)
      .Method("Blink", &ActorBlinker::Blink);
}

}  // namespace Halcyra
