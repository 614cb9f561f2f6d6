/*
 * Runs an effect as a small state machine over the parts below its root. Play only marks it
 * pending; the late update advances one timer, starts the parts at the delay, stops them at the
 * duration and reports the finish at duration plus fadeout. With a delay of 0.5, a duration of 5
 * and a fadeout of 1, the parts play from 0.5 to 5 and the finish comes at 6. Only Reset sets the
 * timer back.
 */
#include "actors/effects/EffectControl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

template <class T>
std::vector<Ref<T>> Below(const Component& root) {
  std::vector<Ref<T>> found;
  for (T* part : root.GetComponentsInChildren<T>(true)) found.emplace_back(part);
  return found;
}

/// Visits the parts that are still there, by index.
template <class T, class Visit>
void ForEach(const std::vector<Ref<T>>& parts, const Visit& visit) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (T* part = parts[i].Get()) visit(*part);
  }
}

// The speed belongs to the clip's state, not to the player, so a player without a clip or state is
// left alone.
void SetDefaultClipSpeed(ClipPlayer& player, float speed) {
  if (!player.Clip()) return;
  if (const auto state = player.FindState()) state->SetSpeed(speed);
}

}  // namespace

// The flag is set even when nothing is found, so the search is not repeated. Parts found late
// still take the current speed.
void EffectControl::CollectParts() {
  if (hasParts) return;
  hasParts = true;
  particleSystems = Below<ParticleSystem>(*this);
  animators = Below<Animator>(*this);
  animations = Below<ClipPlayer>(*this);
  ApplySpeed(playbackSpeed);
}

void EffectControl::ApplySpeed(float speed) {
  ForEach(particleSystems, [&](ParticleSystem& system) { system.SetSimulationSpeed(speed); });
  ForEach(animators, [&](Animator& animator) { animator.SetSpeed(speed); });
  ForEach(animations, [&](ClipPlayer& player) { SetDefaultClipSpeed(player, speed); });
}

void EffectControl::SetPlaybackSpeed(float value) {
  playbackSpeed = value;
  CollectParts();
  ApplySpeed(playbackSpeed);
}

// Only a playing effect goes through Stop; a paused or fading one turns pending directly. Pending
// replaces the fade-out that Stop began, so FinishEvent is kept for the coming run. Without a
// reset, a non-looping effect with no delay and a duration of 5, replayed at timer 6, starts and
// stops in one late update.
void EffectControl::Play() {
  if (state == PlayState::Playing) Stop();
  state = PlayState::Pending;
}

// An early stop does not bring the finish forward: with a duration of 5 and a fadeout of 1,
// stopping at 2 still finishes at 6. The state changes before the event, so a listener already
// sees the fade-out.
void EffectControl::Stop() {
  if (state == PlayState::Stopping) return;
  CollectParts();
  state = PlayState::Fadeouting;
  ForEach(particleSystems, [](ParticleSystem& system) { system.Stop(false); });
  ForEach(animators, [](Animator& animator) { animator.SetEnabled(false); });
  ForEach(animations,
          [](ClipPlayer& player) { player.PlaysAutomatically() ? player.SetEnabled(false) : player.Stop(); });
  Raise(FadeoutEvent);
}

void EffectControl::Pause() {
  if (state != PlayState::Playing) return;
  CollectParts();
  ForEach(particleSystems, [](ParticleSystem& system) { system.Pause(false); });
  // Held at speed 0 rather than disabled, so Resume only has to restore the speed.
  ForEach(animators, [](Animator& animator) { animator.SetSpeed(0); });
  ForEach(animations, [](ClipPlayer& player) { SetDefaultClipSpeed(player, 0); });
  state = PlayState::Pausing;
}

void EffectControl::Resume() {
  if (state != PlayState::Pausing) return;
  CollectParts();
  ForEach(particleSystems, [](ParticleSystem& system) { system.Play(false); });
  ApplySpeed(playbackSpeed);
  state = PlayState::Playing;
}

void EffectControl::Reset() {
  state = PlayState::Stopping;
  timer = 0;
  FadeoutEvent.Clear();
  FinishEvent.Clear();
}

void EffectControl::WaitFinsh(const Action& callback) {
  if (looping) Log::Error("该特效已设置循环，Finsh不会回调。可能造成内存泄露 {0}", GetGameObject().Name());
  FinishEvent.Clear();
  FinishEvent.Add(callback);
}

void EffectControl::WaitFadout(const Action& callback) {
  FadeoutEvent.Clear();
  FadeoutEvent.Add(callback);
}

void EffectControl::StartParts() {
  CollectParts();
  // A pause before the last stop or reset left the speeds at 0.
  ApplySpeed(playbackSpeed);
  ForEach(particleSystems, [](ParticleSystem& system) { system.Play(false); });
  // Stop disabled the animator, so it is enabled first. Switching its object off and on leaves
  // that object active, whatever it was before.
  ForEach(animators, [](Animator& animator) {
    animator.SetEnabled(true);
    GameObject& object = animator.GetGameObject();
    object.SetActive(false);
    object.SetActive(true);
  });
  ForEach(animations, [](ClipPlayer& player) {
    if (player.PlaysAutomatically()) {
      player.SetEnabled(false);
      player.SetEnabled(true);
    } else {
      player.Stop();
      player.Play();
    }
  });
  state = PlayState::Playing;
}

void EffectControl::OnLateUpdate() {
  if (state == PlayState::Pausing || state == PlayState::Stopping) return;
  timer += Time::DeltaTime() * playbackSpeed;
  if (state == PlayState::Pending && timer >= delay) StartParts();
  if (!looping && state == PlayState::Playing) {
    if (timer < duration) return;
    Stop();
  }
  // The state is read again because Stop may just have changed it: with a fadeout of 0, the effect
  // finishes in the same update that ends its duration.
  if (state == PlayState::Fadeouting && timer >= duration + fadeout) {
    // Set before the event, so that a listener can call Play and its pending state stands.
    state = PlayState::Stopping;
    if (FinishEvent.IsEmpty()) {
      Log::Error("没有设置WaitFinsh回调将会很容易导致内存泄露，请添加回调并主动删除。不然就不要添加EffecControl, {0}",
                 GetGameObject().Name());
      return;
    }
    Raise(FinishEvent);
  }
}

void EffectControl::Raise(Event<>& event) {
  // Emptied first: a listener may free this instance, respawn it and add the next use's callback.
  const Event<> taken = std::move(event);
  taken.Invoke();
}

// Listeners are dropped uncalled, so an effect destroyed before its end never reports a finish.
void EffectControl::OnDestroy() {
  FadeoutEvent.Clear();
  FinishEvent.Clear();
}

void EffectControl::Describe(TypeBuilder<EffectControl>& type) {
  RegisterEnum<PlayState>({{"Stopping", PlayState::Stopping},
                           {"Pending", PlayState::Pending},
                           {"Playing", PlayState::Playing},
                           {"Pausing", PlayState::Pausing},
                           {"Fadeouting", PlayState::Fadeouting}});
  TypeBuilder<PlayState>().ScriptName("EffectControl.PlayState");
  using Self = EffectControl;
  type.Field("looping", &Self::looping)
      .Field("noScalable", &Self::noScalable)
      .Field("delay", &Self::delay)
      .Field("duration", &Self::duration)
      .Field("fadeout", &Self::fadeout)
      .Field("playbackSpeed", &Self::playbackSpeed)
      .Property("IsLooping", &Self::IsLooping, &Self::SetLooping)
      .Property("IsNoScalable", &Self::IsNoScalable)
      .Property("Duration", &Self::Duration, &Self::SetDuration)
      .Property("Fadeout", &Self::Fadeout, &Self::SetFadeout)
      .Property("PlaybackSpeed", &Self::PlaybackSpeed, &Self::SetPlaybackSpeed)
      .Property("State", &Self::State)
      .Property("IsPaused", &Self::IsPaused)
      .Property("IsStopped", &Self::IsStopped)
      .Property("Timer", &Self::Timer)
      // A script may add to either event, or assign a function in place of all it holds.
      .Property(
          "FadeoutEvent", [](Self& effect) -> Event<>& { return effect.FadeoutEvent; }, &Self::WaitFadout)
      .Property(
          "FinishEvent", [](Self& effect) -> Event<>& { return effect.FinishEvent; },
          [](Self& effect, const Action& callback) {
            // As WaitFinsh does, but without its message about looping effects.
            effect.FinishEvent.Clear();
            effect.FinishEvent.Add(callback);
          })
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Pause", &Self::Pause)
      .Method("Resume", &Self::Resume)
      .Method("Reset", &Self::Reset)
      .Method("WaitFinsh", &Self::WaitFinsh)
      .Method("WaitFadout", &Self::WaitFadout);
}

}  // namespace Halcyra
