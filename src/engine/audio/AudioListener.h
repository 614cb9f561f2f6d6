#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {

/// The ears of the scene. The one enabled last hears; without any, every source sounds as if it were close by.
class AudioListener final : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioListener>& type);

  static AudioListener* Current();

  /// Of all sound, from 0 to 1.
  static float Volume();
  static void SetVolume(float value);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Vell
