#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/PropertyId.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

class HalcyraRenderer;

/// A rim-light flash on everything below its object, without an `ActorRender`: the renderers' own materials rise
/// from `rimlimitfloat` by up to 3.5 and fall back, and the `HalcyraRenderer` wrappers get the rim keyword and the
/// same rise in their property blocks.
class ActorBlinker final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorBlinker>& type);

  /// The number of the material property "_RimIntensity", the rim light's strength, for `SetFloat`.
  static Vell::PropertyId RimIntensityID();
  /// The number of the material property "_RimFresnel", the rim light's falloff, for `SetFloat`.
  static Vell::PropertyId RimFresnelID();

  /// The configured times, in seconds; `Blink` takes its own.
  float FadeIn() const { return fadeIn; }
  float FadeHold() const { return fadeHold; }
  float FadeOut() const { return fadeOut; }

  /// Starts a flash of those lengths, in seconds, collecting the renderers anew.
  void Blink(float fadeIn, float fadeHold, float fadeOut);

 private:
  void OnUpdate() override;
  void Write(float value);
  /// Takes the rim off the materials of the renderers that the last blink lit.
  void SwitchRimOff();

  float rimlimitfloat = 0.4F;  ///< The rim intensity that the materials start and end at.
  float fadeIn = 0.01F;        ///< Seconds of the rise.
  float fadeHold = 0.05F;      ///< Seconds the flash holds at its peak.
  float fadeOut = 0.25F;       ///< Seconds of the fall back.
  float blinkFadeIn = -1;
  float blinkFadeInTotal = -1;
  float blinkFadeHold = -1;
  float blinkFadeOut = -1;
  float blinkFadeOutTotal = -1;
  std::optional<std::vector<Vell::Ref<Vell::Renderer>>> blinkRenderers;
  std::vector<Vell::Ref<HalcyraRenderer>> renderers;
};

}  // namespace Halcyra
