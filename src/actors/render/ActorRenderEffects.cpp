/*
 * Gives an actor three short looks (a dissolve, an alpha fade and a rim-light flash) by writing to
 * the cloned materials of its renderers. The effects share one cycle: a start method sets
 * `isPlaying` and the first state, `UpdateEffect` moves it on by one tick, and `StopEffect` takes
 * the look off. The fade and the flash run on frame time and stop themselves, while the dissolve
 * moves by ticks and holds its last look until it is stopped. Stopping a fade resumes the shared
 * materials, but the other two only switch their keyword off and leave the clones in place.
 */
#include "actors/render/ActorRenderEffects.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/renderers/ShaderProperty.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Ids {
  PropertyId postEffect = "ENABLE_POST_EFFECT";
  PropertyId postEffectType = "_PostEffectType";
  PropertyId postEffectParam = "_PostEffectParam";
  PropertyId postEffectTex = "_PostEffectTex";
  PropertyId zWrite = "_ZWrite";
  PropertyId cullMode = "_CullMode";
  PropertyId color = "_Color";
  PropertyId rim = "ENABLE_RIM";
};

// Built at the first call and kept, so the ids are not made during static initialisation and no
// tick makes them again.
const Ids& Names() {
  static const Ids ids;
  return ids;
}

/// Visits the clone of every entry that has a renderer, making clones where there are none yet.
template <class Visit>
void ForEachClone(const ActorRender::RenderList& list, const Visit& visit) {
  if (!list) return;
  for (const ActorRender::RenderItem& item : *list) {
    if (!item.renderer) continue;
    if (const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get())) visit(*clone);
  }
}

/// The dissolve speeds up in the middle and slows before the end; the steps are per frame.
float DissolveStep(float x) {
  // From 0 the parameter reaches 1 after about 59 ticks: roughly 21, 13, 10, 5 and 10 in the five
  // bands. That is about a second at 60 frames per second and twice as long at 30.
  if (x <= 0.2F) return 0.01F;
  if (x <= 0.4F) return 0.015F;
  if (x <= 0.6F) return 0.02F;
  if (x <= 0.8F) return 0.04F;
  return 0.02F;
}

}  // namespace

void ActorRenderDissolveEffect::SetTexture(const Ref<Texture>& texture) {
  // `PlayEffect` hands the texture to the clones only when it starts, so a running dissolve is
  // ended first and the new texture shows at the next start.
  StopEffect();
  dissolveTexture = texture;
}

void ActorRenderDissolveEffect::PlayEffect() {
  if (isPlaying || !renderList || !dissolveTexture) return;
  isPlaying = true;
  const Ids& ids = Names();
  ForEachClone(renderList, [&](Material& clone) {
    clone.EnableKeyword(ids.postEffect);
    clone.SetFloat(ids.postEffectType, 3);
    // The progress lives in this parameter of each clone, not in the effect, so it has to be
    // zeroed here or a second dissolve would go on from where the last one stood.
    clone.SetVector(ids.postEffectParam, Vector4::Zero);
    clone.SetTexture(ids.postEffectTex, dissolveTexture);
    clone.SetTextureScale(ids.postEffectTex, {1, 1});
  });
}

void ActorRenderDissolveEffect::UpdateEffect() {
  if (!isPlaying) return;
  const Ids& ids = Names();
  ForEachClone(renderList, [&](Material& clone) {
    const float x = clone.GetVector(ids.postEffectParam).x;
    // The cap catches the last step: 0.99 + 0.02 gives 1, not 1.01. From then on the clone is no
    // longer written, though the effect still counts as playing.
    if (x < 1) clone.SetVector(ids.postEffectParam, {std::min(x + DissolveStep(x), 1.0F), 0, 0, 0});
  });
}

void ActorRenderDissolveEffect::StopEffect() {
  if (!isPlaying) return;
  isPlaying = false;
  if (!renderList) return;
  for (const ActorRender::RenderItem& item : *renderList) {
    if (const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(item.renderer.Get())) {
      clone->DisableKeyword(Names().postEffect);
    }
  }
}

void ActorRenderFadeEffect::PlayEffect(bool isFadeIn, float fadeTime, const Action& callback) {
  // Set before the fade starts, because `UpdateEffect` ignores the timers without it.
  isPlaying = true;
  if (isFadeIn) {
    PlayFadeIn(fadeTime, callback);
  } else {
    PlayFadeout(fadeTime, callback);
  }
}

// A fade is running while its total is set; a time of 0 or less still runs, and ends at the next tick.
void ActorRenderFadeEffect::PlayFadeIn(float time, const Action& callback) {
  ++plays;
  fadeinCallback = callback;
  // Negative totals mean that no fade runs, so a time of -2 is raised to 0 and still counts as a
  // fade. A fade-in started during another one replaces its timer and its callback, and the
  // earlier callback is not called.
  fadein = fadeinTotal = std::max(time, 0.0F);
  if (fadeoutTotal >= 0) {
    fadeout = fadeoutTotal = -1;
    // Hides the actor at once instead of leaving the fade-out's last alpha until the next tick,
    // which would also begin at 0.
    SetAlpha(0);
    if (Action ended = fadeoutCallback.Take()) ended();
  }
}

void ActorRenderFadeEffect::PlayFadeout(float time, const Action& callback) {
  ++plays;
  fadeoutCallback = callback;
  fadeout = fadeoutTotal = std::max(time, 0.0F);
  // No alpha is set here. With a time above 0 the next tick starts from alpha 1, whatever the
  // interrupted fade-in had reached.
  if (fadeinTotal >= 0) {
    fadein = fadeinTotal = -1;
    if (Action ended = fadeinCallback.Take()) ended();
  }
}

void ActorRenderFadeEffect::UpdateEffect() {
  if (!isPlaying) return;
  // Each start clears the other direction's total, so one fade at most is ticked.
  if (fadeoutTotal >= 0) {
    Tick(fadeout, fadeoutTotal, fadeoutCallback, false);
  } else if (fadeinTotal >= 0) {
    Tick(fadein, fadeinTotal, fadeinCallback, true);
  }
}

bool ActorRenderFadeEffect::Tick(float& remaining, float& total, Action& callback, bool isFadeIn) {
  // The share is taken before the time is subtracted, so the first tick shows the starting look. A
  // fade-out of 1 s at 0.25 s per frame sets 1, 0.75, 0.5 and 0.25, and ends within that fourth
  // tick. A total of 0 skips the division and goes straight to the end alpha.
  const float share = total > 0 ? remaining / total : 0;
  SetAlpha(isFadeIn ? 1 - share : share);
  remaining -= Time::DeltaTime();
  if (remaining > 0) return false;
  // Cleared before the callback runs, so that a fade started from it does not take this one for
  // still running.
  remaining = total = -1;
  const int before = plays;
  if (Action ended = callback.Take()) ended();
  // A callback that started another fade keeps it.
  if (plays == before) StopEffect();
  return true;
}

void ActorRenderFadeEffect::SetAlpha(float alpha) {
  const Ids& ids = Names();
  static const std::vector<std::string> keywords{"ENABLE_MAIN_TEX_USE_CHANNEL_RGB", "ENABLE_ALPHA_BLEND"};
  ForEachClone(renderList, [&](Material& clone) {
    clone.SetFloat(ShaderProperty::SrcBlend(), 5);
    clone.SetFloat(ShaderProperty::DstBlend(), 10);
    clone.SetFloat(ids.zWrite, 1);
    clone.SetFloat(ids.cullMode, 2);
    clone.SetKeywordNames(keywords);
    // Writes to the main colour where the shader has it and to `_Color` otherwise. Only the alpha
    // changes, the rest of the colour is read back and kept.
    const PropertyId colorId = clone.HasProperty(ShaderProperty::MainColor()) ? ShaderProperty::MainColor() : ids.color;
    Color color = clone.GetColor(colorId);
    color.a = alpha;
    clone.SetColor(colorId, color);
  });
}

void ActorRenderFadeEffect::StopEffect() {
  if (!isPlaying) return;
  isPlaying = false;
  fadeout = fadeoutTotal = fadein = fadeinTotal = -1;
  // Callbacks still waiting are dropped, not called: stopping from outside is not the end of a
  // fade.
  fadeoutCallback = nullptr;
  fadeinCallback = nullptr;
  if (!renderList) return;
  for (const ActorRender::RenderItem& item : *renderList)
    MaterialMgr::Instance().ResumeSharedMaterials(item.renderer.Get());
}

void ActorRenderBlinkEffect::PlayEffect() {
  if (isPlaying || !renderList) return;
  isPlaying = true;
  blinkTime = 0.02F;
  blinkHoldTime = 0.03F;
  blinkOutTime = 0.25F;
  // The totals stay fixed as divisors while the timers run down, so each must equal the start
  // value of its timer for the ramp to span 0 to 1.
  blinkFadeInTotalTime = 0.02F;
  blinkFadeOutTotalTime = 0.25F;
  const Ids& ids = Names();
  ForEachClone(renderList, [&](Material& clone) {
    clone.EnableKeyword(ids.rim);
    clone.SetFloat(ShaderProperty::RimIntensity(), 0.4F);
    clone.SetFloat(ShaderProperty::RimFresnel(), 4);
  });
}

void ActorRenderBlinkEffect::UpdateEffect() {
  if (!isPlaying) return;
  const float frame = Time::DeltaTime();
  float v = 0;
  // One phase is worked per tick and time left over is not passed on, so even a long frame shows
  // each phase. At 0.05 s per frame the intensities begin 0, 10, 10, 8.
  if (blinkTime > 0) {
    v = 1 - blinkTime / blinkFadeInTotalTime;
    blinkTime -= frame;
  } else if (blinkHoldTime > 0) {
    blinkHoldTime -= frame;
    v = 1;
  } else if (blinkOutTime > 0) {
    const float before = blinkOutTime;
    blinkOutTime -= frame;
    if (blinkOutTime <= 0) {
      StopEffect();
      // Leaves before the write below, which would otherwise set an intensity on clones whose rim
      // has just been switched off.
      return;
    }
    v = before / blinkFadeOutTotalTime;
  }
  ForEachClone(renderList, [&](Material& clone) { clone.SetFloat(ShaderProperty::RimIntensity(), v * 10); });
}

void ActorRenderBlinkEffect::StopEffect() {
  if (!isPlaying) return;
  isPlaying = false;
  // Intensity and fresnel stay on the clones, and the next `PlayEffect` sets both again.
  ForEachClone(renderList, [](Material& clone) { clone.DisableKeyword(Names().rim); });
}

void IActorRenderEffect::Describe(TypeBuilder<IActorRenderEffect>& type) {
  type.Method("GetEffectType", &IActorRenderEffect::GetEffectType)
      .Method("StopEffect", &IActorRenderEffect::StopEffect)
      .Method("UpdateEffect", &IActorRenderEffect::UpdateEffect);
}

void ActorRenderDissolveEffect::Describe(TypeBuilder<ActorRenderDissolveEffect>& type) {
  type.Method("SetTexture", &ActorRenderDissolveEffect::SetTexture)
      .Method("PlayEffect", &ActorRenderDissolveEffect::PlayEffect)
      .Property("IsPlaying", &ActorRenderDissolveEffect::IsPlaying);
}

void ActorRenderFadeEffect::Describe(TypeBuilder<ActorRenderFadeEffect>& type) {
  // An empty `Action` is a valid callback, since the places that end a fade test it before
  // calling.
  type.Method("PlayEffect", &ActorRenderFadeEffect::PlayEffect, Action{})
      .Method("PlayFadeIn", &ActorRenderFadeEffect::PlayFadeIn, Action{})
      .Method("PlayFadeout", &ActorRenderFadeEffect::PlayFadeout, Action{})
      .Method("SetAlpha", &ActorRenderFadeEffect::SetAlpha)
      .Property("IsPlaying", &ActorRenderFadeEffect::IsPlaying);
}

void ActorRenderBlinkEffect::Describe(TypeBuilder<ActorRenderBlinkEffect>& type) {
  type.Method("PlayEffect", &ActorRenderBlinkEffect::PlayEffect)
      .Property("IsPlaying", &ActorRenderBlinkEffect::IsPlaying);
}

}  // namespace Halcyra
