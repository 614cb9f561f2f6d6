/*
 * Keeps colour and alpha keys sorted by time and samples each list on its own. The setters put
 * keys through InOrder, on whose order Sample's binary search relies.
 */
#include "engine/base/Gradient.h"

#include <algorithm>
#include <utility>

namespace Vell {
namespace {

template <class Key>
std::vector<Key> InOrder(std::vector<Key> keys) {
  // A NaN time compares false with everything and would break the sort and the search.
  std::erase_if(keys, [](const Key& key) { return std::isnan(key.time); });
  std::ranges::stable_sort(keys, {}, &Key::time);
  return keys;
}

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, GradientMode mode) {
  if (keys.empty()) return Key{}.*value;
  const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
  if (next == keys.end()) return keys.back().*value;
  const Key& to = *next;
  if (next == keys.begin() || mode == GradientMode::Fixed) return to.*value;
  const Key& from = *(next - 1);
  // Here from.time < time <= to.time, so the span is never 0, even when keys share a time. Between
  // 0 at time 0 and 1 at time 1, time 0.25 gives 0.25.
  return from.*value + (to.*value - from.*value) * Math::InverseLerp(from.time, to.time, time);
}

}  // namespace

Gradient::Gradient(Color start, Color end) : colorKeys{{start, 0}, {end, 1}}, alphaKeys{{start.a, 0}, {end.a, 1}} {}

Color Gradient::Evaluate(float time) const {
  return Sample(colorKeys, &GradientColorKey::color, time, mode)
      .WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, mode));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) { colorKeys = InOrder(std::move(keys)); }

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) { alphaKeys = InOrder(std::move(keys)); }

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SetColorKeys(std::move(colors));
  SetAlphaKeys(std::move(alphas));
}

}  // namespace Vell
