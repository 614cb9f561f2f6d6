/*
 * Creates tweens, keeps them in one list and drives that list from the `PostUpdate` phase. `To`
 * wraps a getter, a setter and an end value in a `ValueTween` and appends it; the base class
 * decides when to read the start and which progress to show, and the `Mix` overloads turn that
 * progress into a value. Ended tweens stay in the list until `Advance` sweeps them out, so the
 * other functions have to skip or tolerate them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/application/Engine.h"
#include "engine/application/Time.h"
#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Singleton.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

template <class T>
T Mix(const T& from, const T& to, float progress) {
  return from + (to - from) * progress;
}

int Mix(int from, int to, float progress) {
  // Doubles hold every 32-bit int exactly, and the clamp matters because an overshooting ease can
  // leave the int range, where the cast would be undefined.
  const double exact = std::lerp(static_cast<double>(from), static_cast<double>(to), static_cast<double>(progress));
  return static_cast<int>(std::clamp<double>(std::round(exact), INT_MIN, INT_MAX));
}

Quaternion Mix(const Quaternion& from, const Quaternion& to, float progress) {
  // Easings may overshoot 0 and 1, so the rotation must be allowed past its ends.
  return Quaternion::SlerpUnclamped(from, to, progress);
}

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(Callback<T()> get, Callback<void(const T&)> set, T end, float duration)
      : Tween(duration), get(std::move(get)), set(std::move(set)), end(end) {}

 private:
  void ReadStart() override { start = get(); }
  // At 1 the end is passed on as given, since `from + (to - from)` may be off by a rounding error.
  void Show(float progress) override { set(progress == 1 ? end : Mix(start, end, progress)); }
  void ReleaseAccessors() override {
    get = nullptr;
    set = nullptr;
  }

  Callback<T()> get;
  Callback<void(const T&)> set;
  T start{};
  T end;
};

template <class T>
void DescribeValue(TypeBuilder<Tweens>& type) {
  type.Static("To", &Tweens::To<T>).Static("Between", &Tweens::Between<T>);
}

}  // namespace

Tweens::Tweens() : frame(Engine::Phase(FramePhase::PostUpdate).Add([this] { Advance(); })) {}

// Handles held elsewhere can outlive the list; killing makes their tweens inactive, so
// `KeepWaiting` turns false.
Tweens::~Tweens() {
  for (const TweenHandle& tween : running) tween->Kill();
}

template <class T>
TweenHandle Tweens::To(std::type_identity_t<Callback<T()>> get, std::type_identity_t<Callback<void(const T&)>> set,
                       T end, float duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  return Singleton<Tweens>::Instance().running.emplace_back(std::move(tween));
}

// The template's body is in this source file, so a further value type needs its own instantiation
// here.
template TweenHandle Tweens::To(Callback<float()>, Callback<void(const float&)>, float, float);
template TweenHandle Tweens::To(Callback<int()>, Callback<void(const int&)>, int, float);
template TweenHandle Tweens::To(Callback<Vector2()>, Callback<void(const Vector2&)>, Vector2, float);
template TweenHandle Tweens::To(Callback<Vector3()>, Callback<void(const Vector3&)>, Vector3, float);
template TweenHandle Tweens::To(Callback<Vector4()>, Callback<void(const Vector4&)>, Vector4, float);
template TweenHandle Tweens::To(Callback<Color()>, Callback<void(const Color&)>, Color, float);
template TweenHandle Tweens::To(Callback<Quaternion()>, Callback<void(const Quaternion&)>, Quaternion, float);

int Tweens::Kill(const Ref<Object>& target) {
  int killed = 0;
  for (const TweenHandle& tween : Singleton<Tweens>::Instance().running) {
    // An empty target matches nothing, so tweens without a target are spared.
    if (!target || tween->Target() != target || !tween->IsActive()) continue;
    tween->Kill();
    ++killed;
  }
  return killed;
}

void Tweens::KillAll() {
  for (const TweenHandle& tween : Singleton<Tweens>::Instance().running) tween->Kill();
}

int Tweens::ActiveCount() {
  return static_cast<int>(std::ranges::count_if(Singleton<Tweens>::Instance().running, &Tween::IsActive));
}

void Tweens::Advance() {
  // A tween that a callback starts first moves in the next frame.
  const size_t count = running.size();
  // Indices stay valid when a callback appends to the list and makes it reallocate.
  for (size_t i = 0; i < count; ++i) running[i]->Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
  std::erase_if(running, [](const TweenHandle& tween) { return tween->ended; });
}

void Tweens::Describe(TypeBuilder<Tweens>& type) {
  DescribeValue<float>(type);
  DescribeValue<Vector2>(type);
  DescribeValue<Vector3>(type);
  DescribeValue<Vector4>(type);
  DescribeValue<Color>(type);
  DescribeValue<Quaternion>(type);
  type.Static("Kill", &Tweens::Kill)
      .Static("KillAll", &Tweens::KillAll)
      .StaticProperty("ActiveCount", &Tweens::ActiveCount);
}

}  // namespace Vell
