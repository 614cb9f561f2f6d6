#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"

namespace Vell {

/// Starts tweens and moves them all, after each frame's updates.
/// A tweened value is a float, an int (rounded to the nearest), a vector, a colour or a quaternion.
class Tweens {
 public:
  static void Describe(TypeBuilder<Tweens>& type);

  /// Moves a value from what `get` answers when the tween starts to `end`, over that many seconds.
  template <class T>
  static TweenHandle To(std::type_identity_t<Callback<T()>> get, std::type_identity_t<Callback<void(const T&)>> set,
                        T end, float duration);

  /// The same from a given start.
  template <class T>
  static TweenHandle Between(T start, T end, float duration, std::type_identity_t<Callback<void(const T&)>> set) {
    return To<T>([start] { return start; }, std::move(set), end, duration);
  }

  /// Moves a property of an object, and dies with the object:
  /// `Tweens::Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, Vector3::One, 0.2f)`.
  template <class Target, class Getter, class Setter, class T>
  static TweenHandle Property(Target& target, Getter get, Setter set, T end, float duration) {
    const Ref<Target> object = target;
    return To<T>([object, get] { return T(std::invoke(get, *object)); },
                 [object, set](const T& value) { std::invoke(set, *object, value); }, end, duration)
        ->SetTarget(object);
  }

  /// Kills the tweens that have this target, and answers how many they were.
  static int Kill(const Ref<Object>& target);
  /// Kills every tween, without completing any.
  static void KillAll();
  /// How many tweens are active now, paused ones included.
  static int ActiveCount();

  Tweens();
  ~Tweens();

 private:
  void Advance();

  std::vector<TweenHandle> running;
  Subscription frame;
};

}  // namespace Vell
