#pragma once

#include "WeatherFixture.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/postprocessing/KyrnPostProcessManager.h"
#include "environment/postprocessing/KyrnPostProcessVolume.h"

namespace Testing {

/// A camera with a post-processing layer that blends the volumes of the default layer.
class PostProcessingTest : public WeatherFixture {
 protected:
  PostProcessingTest() { layer.volumeLayer = Layers::Mask(0); }

  /// A global volume whose profile holds new settings of type T, with `enabled` overridden on.
  template <class T>
  T& NewVolume(float priority = 0, float weight = 1) {
    KyrnPostProcessVolume& volume = NewWith<KyrnPostProcessVolume>();
    volume.isGlobal = true;
    volume.priority = priority;
    volume.weight = weight;
    volume.sharedProfile = DataAsset::CreateInstance<KyrnPostProcessProfile>();
    Ref<T> settings = DataAsset::CreateInstance<T>();
    settings->enabled->Override(true);
    volume.sharedProfile->settings.push_back(settings);
    return *settings;
  }

  static KyrnPostProcessVolume& VolumeOf(const KyrnPostProcessEffectSettings& settings) {
    for (KyrnPostProcessVolume* volume : FindComponents<KyrnPostProcessVolume>()) {
      for (const auto& entry : volume->sharedProfile->settings) {
        if (entry == &settings) return *volume;
      }
    }
    throw Error("no volume holds these settings");
  }

  template <class T>
  T& Working() {
    return static_cast<T&>(*layer.GetBundle<T>().settings);
  }

  /// A glowing dot in the middle, and bloom that makes it glow.
  KyrnBloom& GlowingDot() {
    Wall({0, 0, 5}, 0.5F, Color::White);
    KyrnBloom& bloom = NewVolume<KyrnBloom>();
    bloom.intensity->Override(10);
    bloom.threshold->Override(0.5F);
    return bloom;
  }
  /// The glow in a column above the dot.
  static float Halo() {
    float sum = 0;
    for (int y = 37; y < 46; ++y) sum += ScreenPixel(32, y).r;
    return sum;
  }

  KyrnPostProcessLayer& layer = camera.GetGameObject().AddComponent<KyrnPostProcessLayer>();
};

}  // namespace Testing
