/*
 * Fades the listed renderers by writing white with a changing alpha into their property blocks. A
 * total of 0 or more marks a direction as running and -1 as idle; starting one direction closes
 * the other, and OnUpdate steps the running one through Tick.
 */
#include "actors/render/ActorFadeout.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/renderers/ShaderProperty.h"

namespace Halcyra {

using namespace Vell;

void ActorFadeout::RenderItem::SetColor(const Color& color) {
  if (!renderer) return;
  propertyBlock.SetColor(ShaderProperty::MainColor(), color);
  renderer->SetProperties(propertyBlock);
}

void ActorFadeout::SetColors(const Color& color) {
  for (RenderItem& item : renderList) item.SetColor(color);
}

// An entry without a material keeps what its renderer wears, but still gets the tint.
void ActorFadeout::Wear() {
  for (const RenderItem& item : renderList) {
    if (item.renderer && item.materal) item.renderer->SetSharedMaterial(item.materal);
  }
}

// A fade runs while its total is set, so that one of 0 s or less ends at the next frame.
void ActorFadeout::Fadeout(float time, const Action& callback) {
  // Calling again during a fade-out restarts it and replaces the waiting callback without calling
  // it.
  fadeoutCallback = callback;
  fadeout = fadeoutTotal = std::max(time, 0.0F);
  if (fadeinTotal >= 0) {
    SetColors(Color::White);
    fadein = fadeinTotal = -1;
    if (Action ended = fadeinCallback.Take()) ended();
  }
  Wear();
}

void ActorFadeout::Fadein(float time, const Action& callback) {
  fadeinCallback = callback;
  fadein = fadeinTotal = std::max(time, 0.0F);
  if (fadeoutTotal >= 0) {
    SetColors(Color::White);
    fadeout = fadeoutTotal = -1;
    if (Action ended = fadeoutCallback.Take()) ended();
  }
  // Goes transparent at once, as the first tick comes only with the next update.
  SetColors({1, 1, 1, 0});
  Wear();
}

void ActorFadeout::OnUpdate() {
  if (fadeoutTotal >= 0) {
    Tick(fadeout, fadeoutTotal, fadeoutCallback, false);
  } else if (fadeinTotal >= 0) {
    Tick(fadein, fadeinTotal, fadeinCallback, true);
  }
}

void ActorFadeout::Tick(float& remaining, float& total, Action& callback, bool isFadeIn) {
  // With 0.5 s left of 2 s the share is 0.25: alpha 0.25 fading out, 0.75 fading in. A total of 0
  // skips the division.
  const float share = total > 0 ? remaining / total : 0;
  SetColors({1, 1, 1, isFadeIn ? 1 - share : share});
  remaining -= Time::DeltaTime();
  if (remaining > 0) return;
  remaining = total = -1;
  // Both directions end on opaque white, a fade-out too, just before the callback runs.
  SetColors(Color::White);
  if (Action ended = callback.Take()) ended();
}

void ActorFadeout::RenderItem::Describe(TypeBuilder<RenderItem>& type) {
  type.ScriptName("ActorFadeout.RenderItem")
      .PublicField("renderer", &RenderItem::renderer)
      .PublicField("materal", &RenderItem::materal);
}

void ActorFadeout::Describe(TypeBuilder<ActorFadeout>& type) {
  type.Field("renderList", &ActorFadeout::renderList).Method("GetListSize", &ActorFadeout::GetListSize);
}

}  // namespace Halcyra
