#pragma once

#include <limits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Light;
}

namespace Halcyra {

class KyrnDayNightCycleManager;
class KyrnFullScreenFog;
class Sky;

/// The colours of the world at one hour.
struct DaylightKey {
  static void Describe(Vell::TypeBuilder<DaylightKey>& type);

  static DaylightKey Lerp(const DaylightKey& from, const DaylightKey& to, float t);

  float hour = 0;        ///< Hour of the day, 0 to 24, at which these colours hold.
  Vell::Color zenith;    ///< The sky straight up.
  Vell::Color lowSky;    ///< A little above the horizon.
  Vell::Color haze;      ///< The horizon, all below it, and every fog.
  Vell::Color glow;      ///< Around the sun.
  Vell::Color cloud;     ///< The clouds' lit side.
  Vell::Color sunlight;  ///< Black at night.
  Vell::Color ambient;   ///< The ambient light from above; the horizon's and the ground's are darker blends of it.
  float night = 0;       ///< How much the moon, its light and the stars show.
};

/// Colours the sky, the fogs, the sun's light and the ambient light by the hour, since the day cycle only turns the
/// sun. It works on the day cycle, the sky and the full-screen fog of its own object, and the main camera's height fog.
class DaylightPalette final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DaylightPalette>& type);

  /// The colours at any hour; the last key blends into the first over midnight. Throws without keys.
  DaylightKey At(float hour) const;

  void OnLoaded() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  bool showSun = true;    ///< The sun's disc, its glow in the sky and its light.
  bool showMoon = true;   ///< The moon in the sky and its light.
  bool showStars = true;  ///< The stars at night.

 private:
  /// What the sky was last painted with.
  struct Painted {
    bool operator==(const Painted&) const = default;

    float hour = std::numeric_limits<float>::quiet_NaN();
    bool sun = true;
    bool moon = true;
    bool stars = true;
  };

  void PaintSky(const DaylightKey& key) const;
  void PaintLight(const DaylightKey& key) const;
  void PaintFog(const DaylightKey& key) const;

  std::vector<DaylightKey> keys;  ///< The day's colours, sorted by hour as they load; without any nothing is painted.
  /// The light that takes each hour's sunlight, and whose disc `showSun` shows; none leaves the sun alone.
  Vell::Ref<Vell::Light> sun;
  Vell::Ref<Vell::Light> moon;  ///< The light whose intensity follows the hour's `night`; none leaves the moon alone.
  Vell::Ref<KyrnDayNightCycleManager> cycle;
  Vell::Ref<Sky> sky;
  Vell::Ref<KyrnFullScreenFog> fog;
  Painted painted;
};

}  // namespace Halcyra
