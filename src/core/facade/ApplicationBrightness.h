#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/Type.h"

namespace Halcyra {

/// The brightness of the game's window, from 0 to 1, or negative while the system's setting applies.
class ApplicationBrightness {
 public:
  static void Describe(Vell::TypeBuilder<ApplicationBrightness>& type);

  /// Takes effect a little later, on the thread that owns the window.
  static void SetApplicationBrightnessTo(float brightness);
  /// The window's brightness, from 0 to 1; negative while the system's setting applies.
  static float GetApplicationBrightness();
};

/// What the brightness asks of the activity's window, which the platform module reaches; app/Wiring.cpp fills the
/// slots. While they are empty the value is only kept here, as a desktop window has no brightness of its own.
struct ActivityWindow : Vell::Singleton<ActivityWindow> {
  /// Posts the change of the window's attributes to the window's thread.
  Vell::Callback<void(float brightness)> setBrightness;
  Vell::Callback<float()> brightness;

  float kept = -1;  ///< The value without a window: the system's setting.
};

}  // namespace Halcyra
