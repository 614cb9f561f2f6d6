/*
 * Turns the day cycle's hour into one blended key and paints the world with it. Keys are sorted on
 * loading, which the search in `At` depends on, and the neighbouring components are looked up on
 * enabling. Each late update then paints light, fog and clouds, but the sky only when the hour or
 * a switch has changed. Disabling clears the clouds' globals and leaves the other colours as last
 * painted.
 */
#include "environment/sky/DaylightPalette.h"

#include <algorithm>

#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "environment/fog/KyrnFullScreenFog.h"
#include "environment/fog/VerticalFog.h"
#include "environment/lights/KyrnDayNightCycleManager.h"
#include "environment/sky/KyrnFullScreenClouds.h"
#include "environment/sky/Sky.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float hoursPerDay = 24;

void PublishClouds(const Color& color, float cover) {
  static const PropertyId keyword = "CLOUDS_ON";
  static const PropertyId colorId = "_SkyClouds";
  Shader::GlobalKeywords().Set(keyword, cover > 0);
  // The cover travels in the colour's alpha.
  Shader::Globals().SetColor(colorId, color.WithAlpha(cover));
}

}  // namespace

DaylightKey DaylightKey::Lerp(const DaylightKey& from, const DaylightKey& to, float t) {
  DaylightKey mixed;
  // A colour added to the struct must join this list, or blended keys lose it. The hour is left
  // out because a plain blend fails over midnight: halfway between 22 and 2 would be 12. `At` sets
  // it instead.
  for (Color DaylightKey::*color : {&DaylightKey::zenith, &DaylightKey::lowSky, &DaylightKey::haze, &DaylightKey::glow,
                                    &DaylightKey::cloud, &DaylightKey::sunlight, &DaylightKey::ambient}) {
    mixed.*color = Color::Lerp(from.*color, to.*color, t);
  }
  mixed.night = Math::Lerp(from.night, to.night, t);
  return mixed;
}

void DaylightKey::Describe(TypeBuilder<DaylightKey>& type) {
  type.Field("hour", &DaylightKey::hour)
      .Field("zenith", &DaylightKey::zenith)
      .Field("lowSky", &DaylightKey::lowSky)
      .Field("haze", &DaylightKey::haze)
      .Field("glow", &DaylightKey::glow)
      .Field("cloud", &DaylightKey::cloud)
      .Field("sunlight", &DaylightKey::sunlight)
      .Field("ambient", &DaylightKey::ambient)
      .Field("night", &DaylightKey::night);
}

DaylightKey DaylightPalette::At(float hour) const {
  if (keys.empty()) throw Error("{} has no keys", ToString());
  hour = Math::Repeat(hour, hoursPerDay);
  // Finds the first key strictly later than the hour, so at a key's own hour that key is `from`
  // and the blend starts at it.
  const auto later = std::ranges::upper_bound(keys, hour, {}, &DaylightKey::hour);
  const DaylightKey& from = later == keys.begin() ? keys.back() : *(later - 1);
  const DaylightKey& to = later == keys.end() ? keys.front() : *later;
  // Measures hours forward from `from`, around midnight if need be. With keys at 6 and 20 and the
  // hour at 2, the blend runs from 20 to 6: 6 of 10 hours have passed, so the weight is 0.6.
  const auto since = [&](float moment) { return Math::Repeat(moment - from.hour, hoursPerDay); };
  DaylightKey key = DaylightKey::Lerp(from, to, Math::InverseLerp(0, since(to.hour), since(hour)));
  key.hour = hour;
  return key;
}

// Keys that share an hour keep their order: the blend before that hour ends in the first of them,
// and the one after it starts from the last.
void DaylightPalette::OnLoaded() { std::ranges::stable_sort(keys, {}, &DaylightKey::hour); }

void DaylightPalette::OnEnable() {
  cycle = GetComponent<KyrnDayNightCycleManager>();
  sky = GetComponent<Sky>();
  fog = GetComponent<KyrnFullScreenFog>();
  // The fresh record's hour is NaN, which equals nothing, so the next painting always includes the
  // sky.
  painted = {};
}

void DaylightPalette::OnLateUpdate() {
  // An hour that is not finite has no place among the keys, so the frame is skipped and the last
  // colours stay.
  if (keys.empty() || !cycle || !std::isfinite(cycle->hour)) return;
  const DaylightKey key = At(cycle->hour);
  const Painted now{key.hour, showSun, showMoon, showStars};
  if (sky && std::exchange(painted, now) != now) PaintSky(key);
  PaintLight(key);
  PaintFog(key);
  PublishClouds(key.cloud, KyrnFullScreenClouds::CloudCover());
}

void DaylightPalette::OnDisable() { PublishClouds({}, 0); }

void DaylightPalette::PaintSky(const DaylightKey& key) const {
  Gradient gradient;
  gradient.SetColorKeys({{key.haze, 0.5F}, {key.lowSky, 0.7F}, {key.zenith, 1}});
  sky->SetGradient(gradient);
  sky->SunColor = showSun ? key.glow : Color::Black;
  sky->MoonAlpha = showMoon ? key.night : 0;
  // Squaring holds the stars back at dusk: a `night` of 0.5 shows the moon at 0.5 but the stars at
  // 0.25.
  sky->SpaceAlpha = showStars ? key.night * key.night : 0;
  // The sky has had its update in this frame, and must not lag behind the light.
  if (sky->IsActiveAndEnabled()) sky->OnUpdate();
}

void DaylightPalette::PaintLight(const DaylightKey& key) const {
  if (sun) {
    // The light component stays enabled and only turns black; the disc is a renderer and is
    // switched off separately.
    sun->SetColor(showSun ? key.sunlight : Color::Black);
    if (const Ref<MeshRenderer> disc = sun->GetComponent<MeshRenderer>()) disc->SetEnabled(showSun);
  }
  if (moon) moon->SetIntensity(showMoon ? key.night : 0);
  RenderSettings& scene = RenderSettings::Current();
  scene.ambientMode = AmbientMode::Gradient;
  scene.ambientSkyColor = key.ambient;
  // For a channel with ambient 0.4 and haze 0.6, the equator gets 0.44 * 0.85 = 0.374 and the
  // ground 0.24.
  scene.ambientEquatorColor = Color::Lerp(key.ambient, key.haze, 0.2F) * 0.85F;
  scene.ambientGroundColor = key.ambient * 0.6F;
}

void DaylightPalette::PaintFog(const DaylightKey& key) const {
  RenderSettings::Current().fogColor = key.haze;
  if (fog && fog->FogProfile) fog->FogProfile->FogColor = key.haze;
  // A height fog that is not at rest keeps its colour for now; as this runs every frame, it takes
  // the haze once it rests.
  if (VerticalFog* valley = VerticalFog::OfMainCamera(); valley && valley->IsAtRest()) valley->SetColor(key.haze);
}

void DaylightPalette::Describe(TypeBuilder<DaylightPalette>& type) {
  type.Field("keys", &DaylightPalette::keys)
      .Field("sun", &DaylightPalette::sun)
      .Field("moon", &DaylightPalette::moon)
      .PublicField("showSun", &DaylightPalette::showSun)
      .PublicField("showMoon", &DaylightPalette::showMoon)
      .PublicField("showStars", &DaylightPalette::showStars);
}

}  // namespace Halcyra
