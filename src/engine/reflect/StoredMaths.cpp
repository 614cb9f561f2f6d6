/*
 * Turns template JSON into the engine's math, colour and curve values, through one overload per
 * type. The fixed-size types go through a shared reader that checks the count of numbers and fills
 * those left out. Composite values such as bounds and gradients load their parts through the
 * overloads for those parts, so they accept the same shorthand.
 */
#include "engine/base/AnimationCurve.h"
#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Gradient.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/reflect/Stored.h"

namespace Vell {
namespace {

/// An array of `fewest` to four numbers; those left out are `rest`.
Vector4 Numbers(const Json& json, size_t fewest, size_t most, float rest = 0) {
  const std::vector<Json>& items = json.Items();
  if (items.size() < fewest || items.size() > most) throw Error("expected {} numbers, found {}", most, items.size());
  Vector4 numbers(rest, rest, rest, rest);
  for (size_t i = 0; i < items.size(); ++i) numbers[static_cast<int>(i)] = items[i].AsFloat();
  return numbers;
}

}  // namespace

void LoadValue(Vector2& value, const Json& json, LoadContext& /*context*/) {
  const Vector4 numbers = Numbers(json, 2, 2);
  value = {numbers.x, numbers.y};
}

void LoadValue(Vector3& value, const Json& json, LoadContext& /*context*/) {
  // A lone number fills all three components: 2 becomes (2, 2, 2), because an empty array leaves
  // every place at `rest`.
  const Vector4 numbers = json.IsNumber() ? Numbers(Json::Array(), 0, 0, json.AsFloat()) : Numbers(json, 3, 3);
  value = {numbers.x, numbers.y, numbers.z};
}

void LoadValue(Vector4& value, const Json& json, LoadContext& /*context*/) { value = Numbers(json, 4, 4); }

void LoadValue(Quaternion& value, const Json& json, LoadContext& /*context*/) {
  const auto [x, y, z, w] = Numbers(json, 3, 4);
  // Three numbers are Euler angles, so the zero filled in for `w` goes unused; four are the
  // components themselves.
  value = json.Items().size() == 3 ? Quaternion::Euler(x, y, z) : Quaternion(x, y, z, w);
}

void LoadValue(Color& value, const Json& json, LoadContext& /*context*/) {
  // Alpha defaults to 1, so [1, 0, 0] is opaque red. Only the text branch can give an empty
  // optional, which is why the error may quote the JSON as text.
  const std::optional<Color> color = json.IsText() ? Color::Parse(json.AsText()) : Color(Numbers(json, 3, 4, 1));
  if (!color) throw Error("\"{}\" is no colour", json.AsText());
  value = *color;
}

void LoadValue(Color32& value, const Json& json, LoadContext& context) { value = LoadAs<Color>(json, context); }

void LoadValue(Rect& value, const Json& json, LoadContext& /*context*/) {
  const auto [x, y, width, height] = Numbers(json, 4, 4);
  value = {x, y, width, height};
}

void LoadValue(Bounds& value, const Json& json, LoadContext& context) {
  value = {LoadAs<Vector3>(json["center"], context), LoadAs<Vector3>(json["size"], context)};
}

void LoadValue(AnimationCurve& value, const Json& json, LoadContext& /*context*/) {
  if (json.IsNumber()) {
    value = AnimationCurve::Constant(0, 1, json.AsFloat());
    return;
  }
  std::vector<Keyframe> keys;
  for (const Json& item : json.Items()) {
    const auto [time, level, in, out] = Numbers(item, 2, 4);
    // Tangents left out are 0 here. A key of three numbers keeps that 0 as its out tangent, since
    // the loop below only changes keys of two.
    keys.push_back({time, level, in, out});
  }
  // A key without tangents is joined to its neighbours by straight lines.
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    // From [0, 0] to [2, 4] the slope is 4 / 2 = 2, used as the first key's out tangent and the
    // second's in tangent. Two keys at the same time get 0 instead of a division by zero.
    const float slope = span != 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    if (json.Items()[i - 1].Items().size() == 2) keys[i - 1].outTangent = slope;
    if (json.Items()[i].Items().size() == 2) keys[i].inTangent = slope;
  }
  value = AnimationCurve(std::move(keys));
}

void LoadValue(Gradient& value, const Json& json, LoadContext& context) {
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  for (const Json& key : (json.IsObject() ? json["keys"] : json).Items()) {
    const float time = At(key.Items(), 0).AsFloat();
    const auto color = LoadAs<Color>(At(key.Items(), 1), context);
    // One JSON key feeds both lists: [0.5, [1, 0, 0, 0.25]] gives opaque red and an alpha of 0.25,
    // both at 0.5.
    colors.push_back({color.WithAlpha(1), time});
    alphas.push_back({color.a, time});
  }
  value.SetKeys(std::move(colors), std::move(alphas));
  const Json* fixed = json.Find("fixed");
  value.SetMode(fixed && fixed->AsBool() ? GradientMode::Fixed : GradientMode::Blend);
}

void LoadValue(Json& value, const Json& json, LoadContext& /*context*/) { value = json; }

}  // namespace Vell
