#pragma once

#include <cstdint>
#include <memory>

#include "actors/render/ActorRender.h"
#include "engine/base/Callback.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture;
}

namespace Halcyra {

/// Which look an actor render effect gives.
enum class ActoRenderEffectType : int32_t {
  DissolveEffect = 0,  ///< Dissolves the actor away through a texture.
  FadeEffect = 1,      ///< Fades the actor in or out through its alpha.
  BlinkEffect = 2,     ///< A short rim-light flash.
};

/// A short-lived look of an actor, worked on the clones of the render list that its `ActorRender` held when the
/// effect was made.
class IActorRenderEffect {
 public:
  static void Describe(Vell::TypeBuilder<IActorRenderEffect>& type);

  IActorRenderEffect() = default;
  IActorRenderEffect(const IActorRenderEffect&) = delete;
  IActorRenderEffect& operator=(const IActorRenderEffect&) = delete;
  virtual ~IActorRenderEffect() = default;

  /// Which look this effect gives.
  virtual ActoRenderEffectType GetEffectType() const = 0;
  /// Ends the effect at once and takes its look off; nothing when it does not play.
  virtual void StopEffect() = 0;
  /// One tick; `ActorRender` calls it once a frame.
  virtual void UpdateEffect() = 0;
};

/// Dissolves the actor away: the post-effect parameter climbs from 0 to 1 by fixed steps per frame, then stays.
class ActorRenderDissolveEffect final : public IActorRenderEffect {
 public:
  static void Describe(Vell::TypeBuilder<ActorRenderDissolveEffect>& type);

  explicit ActorRenderDissolveEffect(ActorRender::RenderList list) : renderList(std::move(list)) {}

  ActoRenderEffectType GetEffectType() const override { return ActoRenderEffectType::DissolveEffect; }
  void StopEffect() override;
  void UpdateEffect() override;

  /// Stops, then keeps the texture for the next `PlayEffect`.
  void SetTexture(const Vell::Ref<Vell::Texture>& texture);
  /// Needs a texture; nothing while playing.
  void PlayEffect();
  /// True from `PlayEffect` until `StopEffect`, also once the dissolve is complete.
  bool IsPlaying() const { return isPlaying; }

 private:
  bool isPlaying = false;
  Vell::Ref<Vell::Texture> dissolveTexture;
  ActorRender::RenderList renderList;
};

/// Fades the actor in or out through the alpha of its clones' main colour, then puts back the materials it wore
/// before any clone and calls back.
class ActorRenderFadeEffect final : public IActorRenderEffect {
 public:
  static void Describe(Vell::TypeBuilder<ActorRenderFadeEffect>& type);

  explicit ActorRenderFadeEffect(ActorRender::RenderList list) : renderList(std::move(list)) {}

  ActoRenderEffectType GetEffectType() const override { return ActoRenderEffectType::FadeEffect; }
  void StopEffect() override;
  void UpdateEffect() override;

  /// A fade in or out over `fadeTime` seconds, as `PlayFadeIn` or `PlayFadeout`; `callback` runs at its end.
  void PlayEffect(bool isFadeIn, float fadeTime, const Vell::Action& callback);
  /// Ends a running fade-out at once, calling its callback. A time of 0 or less ends at the next tick.
  void PlayFadeIn(float time, const Vell::Action& callback);
  /// Ends a running fade-in at once, calling its callback.
  void PlayFadeout(float time, const Vell::Action& callback);
  /// Makes every clone alpha-blended with that alpha.
  void SetAlpha(float alpha);
  /// True while a fade runs; false once it ended, unless its callback started another.
  bool IsPlaying() const { return isPlaying; }

 private:
  /// One step of a fade; true when it ended.
  bool Tick(float& remaining, float& total, Vell::Action& callback, bool isFadeIn);

  float fadeout = -1;
  float fadeoutTotal = -1;
  float fadein = -1;
  float fadeinTotal = -1;
  bool isPlaying = false;
  Vell::Action fadeoutCallback;
  Vell::Action fadeinCallback;
  ActorRender::RenderList renderList;
  int plays = 0;  ///< Counts starts, so that a tick sees whether its callback began a new fade.
};

/// A rim-light flash: up over 0.02 s, held 0.03 s, down over 0.25 s. A request while one runs is ignored.
class ActorRenderBlinkEffect final : public IActorRenderEffect {
 public:
  static void Describe(Vell::TypeBuilder<ActorRenderBlinkEffect>& type);

  explicit ActorRenderBlinkEffect(ActorRender::RenderList list) : renderList(std::move(list)) {}

  ActoRenderEffectType GetEffectType() const override { return ActoRenderEffectType::BlinkEffect; }
  void StopEffect() override;
  void UpdateEffect() override;

  /// Starts a flash; nothing while one runs.
  void PlayEffect();
  /// True while a flash runs.
  bool IsPlaying() const { return isPlaying; }

 private:
  float blinkTime = -1;
  float blinkHoldTime = -1;
  float blinkOutTime = -1;
  float blinkFadeInTotalTime = -1;
  float blinkFadeOutTotalTime = -1;
  bool isPlaying = false;
  ActorRender::RenderList renderList;
};

}  // namespace Halcyra
