/*
 * Turns effect parameters into digests, blends them and describes them to scripts. A blend arrives
 * through `Interp`, which reads both values by static cast and passes them to the class's
 * `InterpValues`; numbers, colours and vectors compute the result directly, while curves blend
 * arrays of samples. A curve is therefore sampled by `Cache` before its samples are mixed, and the
 * frame stamp it keeps stops a second sampling in the same frame from undoing a blend. The
 * `Describe` functions register constructors, methods and stored fields, and the explicit
 * instantiations supply the template code that other sources link to.
 */
#include "environment/postprocessing/KyrnParameterOverride.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"

namespace Halcyra {

using namespace Vell;

namespace KyrnParameterHash {

int32_t Of(bool value) { return value ? 1 : 0; }
int32_t Of(int32_t value) { return value; }

int32_t Of(float value) {
  // Catches negative zero too, whose bits differ from those of positive zero although the two
  // compare equal.
  if (value == 0) return 0;
  // NaN has many bit patterns; folding them into one keeps the digest the same whichever of them a
  // calculation produced.
  if (std::isnan(value)) return std::bit_cast<int32_t>(std::numeric_limits<float>::infinity());
  return std::bit_cast<int32_t>(value);
}

namespace {
// Right shifts keep the sign, as the digest has always been computed.
int32_t Components(float a, float b, float c, float d) {
  // The shift runs on unsigned bits, so what passes the top is dropped. With b = 1 the bits
  // 0x3F800000 become 0xFE000000, while d = 1 gives 0x1FC00000, so equal components in different
  // places leave different marks.
  const auto left = static_cast<int32_t>(static_cast<uint32_t>(Of(b)) << 2U);
  return Of(a) ^ left ^ (Of(c) >> 2) ^ (Of(d) >> 1);
}
}  // namespace

int32_t Of(const Vector4& value) { return Components(value.x, value.y, value.z, value.w); }
int32_t Of(const Color& value) { return Components(value.r, value.g, value.b, value.a); }
// Identity counts here, not content: repainting a texture leaves the digest as it was. A curve,
// below, is digested by its keys instead.
int32_t Of(const Ref<Texture>& value) { return value ? value->InstanceId() : 0; }
int32_t Of(const std::shared_ptr<KyrnSpline>& value) { return value ? value->GetHashCode() : 0; }

int32_t Combine(bool overrideState, int32_t valueHash) {
  // Unsigned arithmetic makes the overflow wrap. For a value digest of 0, an override that is off
  // gives 391 x 23 = 8993 and one that is on gives 392 x 23 = 9016.
  uint32_t hash = 17U * 23U + static_cast<uint32_t>(Of(overrideState));
  hash = hash * 23U + static_cast<uint32_t>(valueHash);
  return static_cast<int32_t>(hash);
}

}  // namespace KyrnParameterHash

int KyrnRenderedFrameCount() { return Time::FrameCount(); }

void KyrnIntParameter::InterpValues(const int32_t& from, const int32_t& to, float t) {
  const float from32 = static_cast<float>(from);
  // The sum is done in float and cut at the end: from 0 to 5 at 0.5 gives 2.5, stored as 2. Whole
  // numbers beyond 2^24 may already be rounded by the conversion to float.
  value = Math::ToInt(from32 + (static_cast<float>(to) - from32) * t);
}

void KyrnColorParameter::InterpValues(const Color& from, const Color& to, float t) {
  // All four components are computed before the assignment, so `from` may be this parameter's own
  // value, as it is when volumes are blended one after another.
  value = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
           from.a + (to.a - from.a) * t};
}

void KyrnVector4Parameter::InterpValues(const Vector4& from, const Vector4& to, float t) {
  value = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
           from.w + (to.w - from.w) * t};
}

// The range is the length of the bounds vector, so bounds of (0, 1) give 1. It is the distance by
// which `Cache` shifts the end keys of a looping curve.
KyrnSpline::KyrnSpline(AnimationCurve curve, float zeroValue, bool loop, Vector2 bounds)
    : curve(std::move(curve)), m_ZeroValue(zeroValue), m_Loop(loop), m_Range(bounds.Magnitude()) {}

void KyrnSpline::Cache(int frame) {
  // Keys edited after this frame's sampling show up in the samples of a later frame, or after a
  // call with a different frame number.
  if (frame == frameCount) return;
  const std::vector<Keyframe>& keys = curve.Keys();
  // A loop needs two keys or more; `Evaluate` makes the same test and reads a single key from the
  // plain curve.
  if (m_Loop && keys.size() > 1) {
    std::vector<Keyframe> wrapped;
    wrapped.reserve(keys.size() + 2);
    Keyframe before = keys.back();
    // The last key is repeated before the start and the first one after the end. With keys at 0.1
    // and 0.9 and a range of 1, the copies land at -0.1 and 1.1, so the curve runs smoothly
    // through both ends.
    before.time -= m_Range;
    Keyframe after = keys.front();
    after.time += m_Range;
    wrapped.push_back(before);
    wrapped.insert(wrapped.end(), keys.begin(), keys.end());
    wrapped.push_back(after);
    if (!m_InternalLoopingCurve) m_InternalLoopingCurve.emplace();
    m_InternalLoopingCurve->SetKeys(std::move(wrapped));
  }
  // Must follow the wrapping above, because `Evaluate` reads the wrapped copy. The samples lie at
  // i / 128, from 0 to 0.9921875; the point 1 itself is not sampled.
  for (int i = 0; i < k_Precision; ++i) cachedData[size_t(i)] = Evaluate(static_cast<float>(i) * k_Step);
  // Stamps the real frame rather than the argument, so a caller can force sampling with a number
  // that matches no frame and still leave a valid stamp.
  frameCount = KyrnRenderedFrameCount();
}

float KyrnSpline::Evaluate(float t) const {
  if (curve.Length() == 0) return m_ZeroValue;
  // The wrapped copy exists once `Cache` has run on a looping curve; until then the plain keys
  // answer.
  if (m_Loop && curve.Length() > 1 && m_InternalLoopingCurve) return m_InternalLoopingCurve->Evaluate(t);
  return curve.Evaluate(t);
}

// Folds the time, value and tangents of each key in order, wrapping on overflow, so reordered keys
// change the digest. A curve without keys gives 17 x 23 = 391.
int32_t KyrnSpline::GetHashCode() const {
  uint32_t hash = 0;
  for (const Keyframe& key : curve.Keys()) {
    for (const float part : {key.time, key.value, key.inTangent, key.outTangent}) {
      hash = hash * 31U + static_cast<uint32_t>(KyrnParameterHash::Of(part));
    }
  }
  return static_cast<int32_t>(17U * 23U + hash);
}

void KyrnSplineParameter::OnEnable() {
  // The smallest int matches no stamp, which forces fresh samples whatever frame the curve was
  // last cached in.
  if (value) value->Cache(std::numeric_limits<int>::min());
}

void KyrnSplineParameter::Adopt(const std::shared_ptr<KyrnSpline>& other) {
  if (!other) return;
  // A shared curve is replaced by a new object first, so that later blending cannot write into the
  // other owner's samples.
  if (!value || value == other) value = std::make_shared<KyrnSpline>();
  value->CopyFrom(*other);
}

void KyrnSplineParameter::SetValue(const KyrnParameterOverride& parameter) {
  const std::shared_ptr<KyrnSpline>& other = parameter.GetValue<std::shared_ptr<KyrnSpline>>();
  // Sampled before it is copied, so the samples and the frame stamp travel with the curve. An
  // empty source leaves this parameter's curve in place.
  if (other) other->Cache(KyrnRenderedFrameCount());
  if (other.get() != value.get()) Adopt(other);
}

void KyrnSplineParameter::InterpValues(const std::shared_ptr<KyrnSpline>& from, const std::shared_ptr<KyrnSpline>& to,
                                       float t) {
  // With one side missing there are no samples to mix, so this becomes a step: `to` for t above 0,
  // else `from`. If the chosen side is the empty one, this parameter is emptied as well.
  if (!from || !to) {
    const std::shared_ptr<KyrnSpline>& chosen = t > 0 ? to : from;
    if (chosen.get() != value.get()) chosen ? Adopt(chosen) : value.reset();
    return;
  }
  const int frame = KyrnRenderedFrameCount();
  // When `from` is this parameter's own curve, the frame stamp matters: a second volume in the
  // same frame finds it current and blends on top of the first result instead of sampling the keys
  // again.
  from->Cache(frame);
  to->Cache(frame);
  // Blending writes only into this parameter's own curve, never into a default's or a profile's.
  if (!value || (value != from && value == to)) Adopt(from);
  // The keys stay untouched, so the blend is visible in `cachedData` but not through `Evaluate`.
  for (size_t i = 0; i < size_t(KyrnSpline::k_Precision); ++i) {
    value->cachedData[i] = from->cachedData[i] + (to->cachedData[i] - from->cachedData[i]) * t;
  }
}

std::shared_ptr<KyrnParameterOverride> KyrnSplineParameter::Copy() const {
  auto copy = std::make_shared<KyrnSplineParameter>(*this);
  // The copy constructor shares the pointer; this line gives the copy a curve object of its own.
  if (value) copy->value = std::make_shared<KyrnSpline>(*value);
  return copy;
}

void KyrnSplineParameter::LoadValue(const Json& json, LoadContext& context) {
  if (!value) value = std::make_shared<KyrnSpline>();
  LoadFields(TypeOf<KyrnSpline>(), value.get(), json, context);
  // The samples still belong to the curve as it was before loading; -1 makes the next `Cache` for
  // a rendered frame take new ones.
  value->frameCount = -1;
}

void KyrnParameterOverride::Describe(TypeBuilder<KyrnParameterOverride>& type) {
  type.Alias("KyrnPostProcessing.KyrnParameterOverride")
      .Method("GetHash", &KyrnParameterOverride::GetHash)
      .Property("overrideState", &KyrnParameterOverride::overrideState);
}

namespace {
// Scripts may pass anything; the typed blend trusts its caller.
/// Sets the receiver's value between two parameters of its own class at t, which is not clamped; throws for parameters
/// of any other class, or none.
template <class Self>
void InterpParameters(Self& self, const std::shared_ptr<KyrnParameterOverride>& from,
                      const std::shared_ptr<KyrnParameterOverride>& to, float t) {
  // `Interp` casts without a check, so the classes must match exactly. `typeid(self)` gives the
  // object's real class, even when it is called through its base.
  if (!from || !to || typeid(*from) != typeid(self) || typeid(*to) != typeid(self)) {
    throw Error("Interp needs two parameters of the same class as its receiver");
  }
  self.Interp(*from, *to, t);
}
}  // namespace

template <class T>
void KyrnParameterOverrideOf<T>::Describe(TypeBuilder<KyrnParameterOverrideOf<T>>& type) {
  using Self = KyrnParameterOverrideOf<T>;
  type.template Constructor<>()
      .Method("Override", &Self::Override)
      .Method("Interp", &InterpParameters<Self>)
      .Method("Interp", [](Self& self, const T& from, const T& to, float t) { self.InterpValues(from, to, t); })
      .Property("value", &Self::value);
  // The float instantiation alone gets a script name; the others are registered without one.
  if constexpr (std::is_same_v<T, float>) {
    type.ScriptName("KyrnParameterOverride_float").Alias("KyrnPostProcessing.KyrnParameterOverride_float");
  } else {
    type.Unnamed();
  }
}

// `Describe` is defined in this source, so a value type whose `Describe` is used elsewhere needs
// its own line here, or linking fails.
template class KyrnParameterOverrideOf<float>;
template class KyrnParameterOverrideOf<int32_t>;
template class KyrnParameterOverrideOf<bool>;
template class KyrnParameterOverrideOf<Color>;
template class KyrnParameterOverrideOf<Vector4>;
template class KyrnParameterOverrideOf<Ref<Texture>>;
template class KyrnParameterOverrideOf<std::shared_ptr<KyrnSpline>>;
template class KyrnParameterOverrideOf<KernelSize>;
template class KyrnParameterOverrideOf<GradingMode>;
template class KyrnParameterOverrideOf<Tonemapper>;

namespace {
template <class Parameter, class T>
void DescribeValueParameter(TypeBuilder<Parameter>& type, const char* name) {
  type.template Constructor<>()
      .template Constructor<T>()
      .template Constructor<T, bool>()
      // Sets the value between two values at t, not clamped: numbers, colours and vectors blend linearly, whole numbers
      // truncate toward zero, and a switch takes `to` for any t above 0.
      .Method("Interp", [](Parameter& self, const T& from, const T& to, float t) { self.InterpValues(from, to, t); })
      .Method("Interp", &InterpParameters<Parameter>)
      .Alias(std::string("KyrnPostProcessing.") + name);
}
}  // namespace

void KyrnFloatParameter::Describe(TypeBuilder<KyrnFloatParameter>& type) {
  DescribeValueParameter<KyrnFloatParameter, float>(type, "KyrnFloatParameter");
}
void KyrnIntParameter::Describe(TypeBuilder<KyrnIntParameter>& type) {
  DescribeValueParameter<KyrnIntParameter, int32_t>(type, "KyrnIntParameter");
}
void KyrnBoolParameter::Describe(TypeBuilder<KyrnBoolParameter>& type) {
  DescribeValueParameter<KyrnBoolParameter, bool>(type, "KyrnBoolParameter");
}
void KyrnColorParameter::Describe(TypeBuilder<KyrnColorParameter>& type) {
  DescribeValueParameter<KyrnColorParameter, Color>(type, "KyrnColorParameter");
}
void KyrnVector4Parameter::Describe(TypeBuilder<KyrnVector4Parameter>& type) {
  DescribeValueParameter<KyrnVector4Parameter, Vector4>(type, "KyrnVector4Parameter");
}
void KyrnTextureParameter::Describe(TypeBuilder<KyrnTextureParameter>& type) {
  type.Constructor<>()
      .Property("defaultState", &KyrnTextureParameter::defaultState)
      .Alias("KyrnPostProcessing.KyrnTextureParameter");
}

void KyrnSpline::Describe(TypeBuilder<KyrnSpline>& type) {
  // `LoadValue` of the curve parameter reads JSON through these fields, so their names are part of
  // the stored form; the `Property` of the same name serves scripts.
  type.Field("curve", &KyrnSpline::curve)
      .Field("zeroValue", &KyrnSpline::m_ZeroValue)
      .Field("loop", &KyrnSpline::m_Loop)
      .Field("range", &KyrnSpline::m_Range)
      .Method("Cache", &KyrnSpline::Cache)
      .Method("Evaluate", &KyrnSpline::Evaluate)
      .Property("curve", &KyrnSpline::curve)
      .ReadOnly("frameCount", &KyrnSpline::frameCount)
      // The curve's sample at an index from 0 to 127, clamped, as the last `Cache` took it.
      .Method("GetSample",
              [](const KyrnSpline& self, int index) {
                // An index of 200 reads sample 127 and one of -5 reads sample 0.
                return self.cachedData.at(static_cast<size_t>(std::clamp(index, 0, k_Precision - 1)));
              })
      .Alias("KyrnPostProcessing.KyrnSpline");
}

void KyrnSplineParameter::Describe(TypeBuilder<KyrnSplineParameter>& type) {
  type.Constructor<>().Alias("KyrnPostProcessing.KyrnSplineParameter");
}

}  // namespace Halcyra
