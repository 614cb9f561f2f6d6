/*
 * Runs a colour fade over the scenery as a small state machine driven by UpdateTrigger. An event
 * claims the process-wide flag, sets the three phase timers to 0 and lets EnableColor prepare fog
 * and renderers; each frame then advances the first timer that is not negative. EndFade is the
 * common way out, for a fade that has run its course and for one cut short, and gives the flag
 * back.
 */
#include "actors/triggers/ActorTriggerSceneFade.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "environment/fog/VerticalFog.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/SceneRenderers.h"
#include "scene/renderers/ShaderKeywords.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The one fade of the process, shared by all actors.
struct SceneFadeState {
  bool isFading = false;
};

bool& Fading() { return Singleton<SceneFadeState>::Instance().isFading; }

// Groups and wrappers are held by Ref and may have been destroyed since they were listed, so both
// levels are tested before the visit.
template <class Visit>
void ForEachWrapper(const Visit& visit) {
  for (const Ref<SceneRenderers>& group : SceneRenderers::Instances()) {
    SceneRenderers* living = group.Get();
    if (!living) continue;
    for (const Ref<HalcyraRenderer>& wrapper : living->Renderers()) {
      if (HalcyraRenderer* alive = wrapper.Get()) visit(*alive);
    }
  }
}

}  // namespace

// Uses Existing(), so that merely asking does not create the shared state.
bool ActorTriggerSceneFade::IsFading() {
  const SceneFadeState* state = Singleton<SceneFadeState>::Existing();
  return state && state->isFading;
}

void ActorTriggerSceneFade::OnEventTriggered(Transform* /*source*/, Transform* /*target*/,
                                             const AnimatorStateInfo& /*state*/) {
  if (Fading()) return;
  Fading() = true;
  // All three phases are armed at once; the else-if chain in UpdateTrigger keeps the later ones
  // waiting at 0 until the earlier ones turn to -1.
  fadeInTime = holdTime = fadeOutTime = 0;
  EnableColor();
}

void ActorTriggerSceneFade::EnableColor() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  verticalFog = camera->GetGameObject().GetComponent<VerticalFog>();
  // Saved before the first tint, since the fade overwrites the fog's colour and both the fade-out
  // and DisableColor need the original.
  if (const VerticalFog* fog = verticalFog.Get()) verticalFogColor = fog->Color();
  ForEachWrapper([](HalcyraRenderer& wrapper) {
    wrapper.SetKeyword(ShaderKeywordExtensions::MainColor);
    wrapper.SetKeyword(ShaderKeywordExtensions::TintColor);
  });
}

void ActorTriggerSceneFade::DisableColor() {
  if (VerticalFog* fog = verticalFog.Get()) fog->SetColor(verticalFogColor);
  ForEachWrapper([](HalcyraRenderer& wrapper) {
    wrapper.UnsetKeyword(ShaderKeywordExtensions::MainColor);
    wrapper.UnsetKeyword(ShaderKeywordExtensions::TintColor);
    wrapper.ClearPropertyBlock();
  });
}

void ActorTriggerSceneFade::SetSceneryColor(const Color& value) {
  ForEachWrapper([&value](HalcyraRenderer& wrapper) {
    const std::shared_ptr<PropertyBlock>& block = wrapper.PropertyBlock();
    block->SetColor("_MainColor", value);
    block->SetColor("_TintColor", value);
  });
}

float ActorTriggerSceneFade::Progress(float elapsed, float length) {
  // A phase without length counts as complete, which avoids a division by zero. Otherwise 0.2 of
  // 0.5 seconds gives 0.4, and 0.7 of 0.5 is held at 1.
  return length > 0 ? std::clamp(elapsed / length, 0.0F, 1.0F) : 1.0F;
}

void ActorTriggerSceneFade::UpdateTrigger() {
  const float deltaTime = Time::DeltaTime();
  if (fadeInTime >= 0) {
    fadeInTime += deltaTime;
    const float t = Progress(fadeInTime, fadeIn);
    // Computed from white each frame, so it is linear: at t = 0.4 a channel going from 1 to 0
    // stands at 0.6.
    fadeColor = Color::White + (color - Color::White) * t;
    SetSceneryColor(fadeColor);
    // Starts from the fog's current colour, so the steps compound: from 1 to 0, t = 0.2 gives 0.8
    // and then t = 0.4 gives 0.48. At t = 1 it lands on the target.
    if (VerticalFog* fog = verticalFog.Get()) fog->SetColor(fog->Color() + (color - fog->Color()) * t);
    if (fadeInTime >= fadeIn) fadeInTime = -1;
  } else if (holdTime >= 0) {
    holdTime += deltaTime;
    if (holdTime >= hold) holdTime = -1;
  } else if (fadeOutTime >= 0) {
    fadeOutTime += deltaTime;
    const float t = Progress(fadeOutTime, fadeOut);
    // Compounds like the fog above, and reaches white in the frame where t is 1, just before
    // EndFade.
    fadeColor = fadeColor + (Color::White - fadeColor) * t;
    SetSceneryColor(fadeColor);
    if (VerticalFog* fog = verticalFog.Get()) fog->SetColor(fog->Color() + (verticalFogColor - fog->Color()) * t);
    if (fadeOutTime >= fadeOut) EndFade();
  }
}

void ActorTriggerSceneFade::EndFade() {
  // Without this check, a row that is not fading would clear the flag while another row's fade
  // still runs.
  if (!IsRunning()) return;
  fadeInTime = holdTime = fadeOutTime = -1;
  DisableColor();
  Fading() = false;
}

void ActorTriggerSceneFade::Describe(TypeBuilder<ActorTriggerSceneFade>& type) {
  using Self = ActorTriggerSceneFade;
  type.Field("color", &Self::color)
      .Field("fadeIn", &Self::fadeIn)
      .Field("hold", &Self::hold)
      .Field("fadeOut", &Self::fadeOut)
      .StaticProperty("IsFading", &Self::IsFading)
      .Property("Color", &Self::FadeTarget)
      .Property("FadeIn", &Self::FadeIn)
      .Property("Hold", &Self::Hold)
      .Property("FadeOut", &Self::FadeOut)
      .Property("FadeInTime", &Self::FadeInTime)
      .Property("HoldTime", &Self::HoldTime)
      .Property("FadeOutTime", &Self::FadeOutTime)
      .Property("FadeColor", &Self::FadeColor)
      .Property("IsRunning", &Self::IsRunning)
      .Method("EndFade", &Self::EndFade);
}

}  // namespace Halcyra
