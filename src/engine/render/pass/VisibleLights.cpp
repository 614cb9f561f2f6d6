/*
 * Picks the lights that matter to a camera, then to each draw, and writes them to a property
 * block. `Collect` rebuilds a sorted list for one view, and the choosing methods return indices
 * into that list, which `Write` resolves. A choice is therefore good only until the next
 * `Collect`. The order of the list carries meaning: directional lights come first, brightest
 * first.
 */
#include "engine/render/pass/VisibleLights.h"

#include <algorithm>

#include "engine/graphics/PropertyBlock.h"
#include "engine/render/CameraView.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"

namespace Vell {

void VisibleLights::Collect(std::span<Light* const> enabled, const CameraView& view) {
  // One of the pixel lights is set aside for the main light. A quality setting of 3 leaves 2
  // extras, while 0 and 1 both leave none.
  pixelExtras = std::clamp(QualitySettings::Current().pixelLightCount, 1, 1 + LightChoice::MaxExtras) - 1;
  sources.clear();
  for (const Light* light : enabled) {
    const Color color = light->GetColor() * light->Intensity();
    Source source;
    source.directional = light->GetLightType() == LightType::Directional;
    source.color = color.ToVector4();
    source.brightness = color.Grayscale();
    source.layers = light->CullingMask();
    // Written as a negation so that a brightness that is not a number is dropped along with zero
    // and negative ones.
    if (!(source.brightness > 0)) continue;

    if (source.directional) {
      source.place = Vector4(-light->GetTransform().Forward());
      // Negative ranks sort ahead of the distances used below, which are at least 0. Brightness 2
      // ranks -2 and so precedes brightness 1 at -1.
      source.rank = -source.brightness;
    } else {
      const Vector3 position = light->GetTransform().Position();
      if (!(light->Range() > 0) || !view.frustum.Intersects(position, light->Range())) continue;
      source.place = Vector4(position, 1 / (light->Range() * light->Range()));
      source.rank = Vector3::Distance(position, view.position);
    }
    // Inserting after equal ranks keeps lights of the same rank in the order they were given.
    sources.insert(std::ranges::upper_bound(sources, source.rank, {}, &Source::rank), source);
  }
}

LightChoice VisibleLights::Choose(int layer, const Bounds& bounds) const {
  LightChoice choice;
  std::array<float, LightChoice::MaxExtras> strengths{};
  for (int index = 0; index < static_cast<int>(sources.size()); ++index) {
    const Source& source = sources[index];
    if (!source.layers.Contains(layer)) continue;
    // The list is sorted, so the first directional light that passes the layer test is the
    // brightest for this layer. Later ones compete as extras.
    if (source.directional && choice.main < 0) {
      choice.main = index;
      continue;
    }

    // Falls from 1 at no distance to 0 at the light's range. With a range of 10 and a box 5 away
    // it is 1 - 25 * 0.01 = 0.75; beyond the range it is negative, and the test below rejects the
    // light.
    const float reach = source.directional ? 1 : 1 - bounds.SqrDistance(source.place.XYZ()) * source.place.w;
    const float strength = source.brightness * reach;
    if (!(strength > strengths.back())) continue;
    int slot = LightChoice::MaxExtras - 1;
    // Weaker entries move down one slot and the last drops out when all are taken. With strengths
    // 4, 2, 1, 0 a new 3 gives 4, 3, 2, 1. Equal strengths keep the earlier light in front.
    for (; slot > 0 && strengths[slot - 1] < strength; --slot) {
      strengths[slot] = strengths[slot - 1];
      choice.extras[slot] = choice.extras[slot - 1];
    }
    strengths[slot] = strength;
    choice.extras[slot] = index;
    choice.extraCount = std::min(choice.extraCount + 1, LightChoice::MaxExtras);
  }
  return choice;
}

LightChoice VisibleLights::MainOnly() const {
  LightChoice choice;
  // Looking at the front is enough, because any directional light sorts before the others. Layers
  // are not considered here.
  if (!sources.empty() && sources.front().directional) choice.main = 0;
  return choice;
}

int VisibleLights::Write(const LightChoice& choice, PropertyBlock& block) const {
  static const PropertyId mainDirectionId = "_MainLightDirection";
  static const PropertyId mainColorId = "_MainLightColor";
  static const PropertyId placesId = "_ExtraLightPlaces";
  static const PropertyId colorsId = "_ExtraLightColors";
  static const PropertyId countsId = "_ExtraLightCounts";

  // Without a main light the direction is still a unit vector, and the black colour goes with it.
  block.SetVector(mainDirectionId, choice.main >= 0 ? sources[choice.main].place : Vector4(0, 1, 0, 0));
  block.SetVector(mainColorId, choice.main >= 0 ? sources[choice.main].color : Vector4::Zero);

  std::array<Vector4, LightChoice::MaxExtras> places{};
  std::array<Vector4, LightChoice::MaxExtras> colors{};
  for (int i = 0; i < choice.extraCount; ++i) {
    places[i] = sources[choice.extras[i]].place;
    colors[i] = sources[choice.extras[i]].color;
  }
  // The extras are sorted by strength, so the per-pixel ones are the strongest. With 3 chosen and
  // 2 allowed, the counts are 2 and 3.
  const int perPixel = std::min(choice.extraCount, pixelExtras);
  block.SetVectorArray(placesId, places);
  block.SetVectorArray(colorsId, colors);
  block.SetVector(countsId, {static_cast<float>(perPixel), static_cast<float>(choice.extraCount), 0, 0});
  return perPixel;
}

}  // namespace Vell
