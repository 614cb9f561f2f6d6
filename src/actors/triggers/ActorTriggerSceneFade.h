#pragma once

#include "actors/triggers/ActorTriggerBase.h"
#include "engine/base/Color.h"

namespace Halcyra {

class VerticalFog;

/// Tints the whole scenery, every renderer wrapper of every `SceneRenderers` group, and the main camera's vertical
/// fog: from white to `color` over `fadeIn`, held for `hold`, then eased back over `fadeOut` (scaled seconds). Only one
/// fade runs in the whole process; an event during it is dropped. A fade ends at once when its row or owner is
/// switched off or destroyed, so that no tint is left behind.
class ActorTriggerSceneFade final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerSceneFade>& type);

  /// Whether any actor's scene fade runs.
  static bool IsFading();

  /// The tint that the scenery and the fog reach at the end of the fade-in; white would leave them as they are.
  Vell::Color FadeTarget() const { return color; }
  float FadeIn() const { return fadeIn; }
  float Hold() const { return hold; }
  float FadeOut() const { return fadeOut; }
  /// Scaled seconds into this row's fade-in; -1 when no fade runs or the fade-in is over.
  float FadeInTime() const { return fadeInTime; }
  /// Scaled seconds into this row's hold; -1 when no fade runs or the hold is over.
  float HoldTime() const { return holdTime; }
  /// Scaled seconds into this row's fade-out; -1 when no fade runs.
  float FadeOutTime() const { return fadeOutTime; }
  /// The tint that the scenery wears now; white before the first fade.
  Vell::Color FadeColor() const { return fadeColor; }
  /// Whether this row's fade runs.
  bool IsRunning() const { return fadeInTime >= 0 || holdTime >= 0 || fadeOutTime >= 0; }

  void UpdateTrigger() override;
  /// Ends this row's fade, if one runs: the scenery and the fog get their own colours back.
  void EndFade();

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;

  void EnableColor();
  void DisableColor();
  static void SetSceneryColor(const Vell::Color& value);
  /// Of the phase: 1 when it has no length.
  static float Progress(float elapsed, float length);

  Vell::Color color{0, 0, 0, 0.5F};  ///< The tint at the end of the fade-in.
  float fadeIn = 0.5F;               ///< Scaled seconds from white to the tint.
  float hold = 1.5F;                 ///< Scaled seconds that the tint holds.
  float fadeOut = 0.5F;              ///< Scaled seconds of easing back to white.
  float fadeInTime = -1;
  float holdTime = -1;
  float fadeOutTime = -1;
  Vell::Color fadeColor = Vell::Color::White;
  Vell::Ref<VerticalFog> verticalFog;
  Vell::Color verticalFogColor;
};

}  // namespace Halcyra
