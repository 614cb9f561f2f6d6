#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/Error.h"

namespace Vell {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// A ball's hops, each a quarter of the height of the next; the last is cut at its top.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - x * x;
  float radius = 0.5f;
  float start = 1;
  for (int hop = 0; hop < 2 && x >= start + 2 * radius; ++hop) {
    start += 2 * radius;
    radius /= 2;
  }
  const float offCentre = x - start - radius;
  return radius * radius - offCentre * offCentre;
}

/// The "In" form of each family, in the order of `Ease`. The other two forms are its reflections.
constexpr std::array<float (*)(float), 10> families{
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * pi * 6.5f); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    &Bounce,
};

}  // namespace

float Eased(Ease ease, float time) {
  if (!(time > 0)) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  const int index = static_cast<int>(ease) - 1;
  const auto in = At(families, index / 3);
  if (index % 3 == 0) return in(time);
  if (index % 3 == 1) return 1 - in(1 - time);
  return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace Vell
