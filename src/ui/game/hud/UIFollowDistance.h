#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"

namespace Vell::UI {
class Canvas;
}

namespace Halcyra {

/// How a name plate's scale follows its distance: from the normalised distance (0 at the least distance, 1 at the
/// greatest) to the scale. By default a straight line from 1 down to 0.
class UIFollowDistanceAnimationCurve final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<UIFollowDistanceAnimationCurve>& type);

  /// From the normalised distance, 0 at the least and 1 at the greatest, to the scale.
  const Vell::AnimationCurve& Curve() const { return curve; }
  void SetCurve(const Vell::AnimationCurve& value) { curve = value; }

  Vell::AnimationCurve curve = Vell::AnimationCurve::Linear(0, 1, 1, 0);
};

/// Scales a HUD element by the distance between the main camera and its target: nothing behind the camera or beyond
/// `maxDistance`, full size within `minDistance`, the curve in between, easing into curve-driven changes over
/// `fadeTime` seconds. A canvas on the element's own object is lifted above its parent's canvas by its scale, so
/// nearer plates draw over farther ones. With N instances enabled, each checks its distance once every N frames.
class UIFollowDistance final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIFollowDistance>& type);

  /// Checks the distance now, when the target or the camera moved since the last check.
  void UpdateDistance();

  float MinDistance() const { return minDistance; }
  void SetMinDistance(float value);
  float MaxDistance() const { return maxDistance; }
  void SetMaxDistance(float value);
  /// The world object whose distance from the main camera sets the scale; setting one applies its scale at once. Nil
  /// shows the element at full size.
  const Vell::Ref<Vell::Transform>& TargetTransform() const { return targetTransform; }
  void SetTargetTransform(const Vell::Ref<Vell::Transform>& value);

  /// False exactly when the target lies behind the main camera's plane; true while either is missing.
  bool IsVisible() const;
  /// The scale the element is heading for.
  Vell::Vector3 TargetScale() const { return localScale; }
  /// Seconds of fade left; -1 when none runs.
  float Timer() const { return timer; }

  /// The number of enabled instances.
  static int TotalCount();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void UpdateSquares();
  /// Works out the scale for the current distance; `imminently` skips the fade.
  void UpdateScale(bool imminently);
  void ApplyAtOnce(Vell::Vector3 scale);

  Vell::Ref<Vell::Transform> targetTransform;
  float minDistance = 0;  ///< Within it the element shows at full size, in world units.
  float maxDistance = 0;  ///< Beyond it the element is not shown, in world units.
  Vell::Ref<UIFollowDistanceAnimationCurve> animationCurve;  ///< The default curve when not set.
  float fadeTime = 0.5F;  ///< Seconds over which curve-driven changes ease in; 0 or less shows them at once.

  float sqrtMinDistance = 0;  ///< The square of `minDistance`.
  float sqrtMaxDistance = 0;  ///< The square of `maxDistance`.
  float offset = 0;           ///< `maxDistance` - `minDistance`.
  float fadeTimeMultiplier = 0;
  Vell::Vector3 lastTargetPos;
  Vell::Vector3 lastCameraPos;
  Vell::Ref<Vell::UI::Canvas> canvas;
  int sortingOrderBegin = 0;
  Vell::Vector3 localScale;
  float timer = -1;
  int updateNumber = 0;
};

}  // namespace Halcyra
