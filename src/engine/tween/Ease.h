#pragma once

namespace Vell {

/// How a tween's progress follows its time. "In" starts gently, "Out" ends gently, "InOut" does both.
// clang-format off
enum class Ease {
  /// Progress in step with time.
  Linear,
  /// A quarter of a sine wave: the gentlest curve.
  InSine, OutSine, InOutSine,
  /// The square of the time.
  InQuad, OutQuad, InOutQuad,
  /// The cube of the time.
  InCubic, OutCubic, InOutCubic,
  /// The fourth power of the time.
  InQuart, OutQuart, InOutQuart,
  /// The fifth power of the time.
  InQuint, OutQuint, InOutQuint,
  /// Doubling every tenth of the time: the steepest curve.
  InExpo, OutExpo, InOutExpo,
  /// A quarter circle.
  InCirc, OutCirc, InOutCirc,
  /// A spring that swings past its ends before it settles.
  InElastic, OutElastic, InOutElastic,
  /// Draws back a little past its start, or overshoots its end, before it arrives.
  InBack, OutBack, InOutBack,
  /// Bounces off its end like a dropped ball.
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The easing of a tween that is given no other.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// The progress at a share of the time: exactly 0 up to 0 and 1 from 1 on. In between it may overshoot.
float Eased(Ease ease, float time);

}  // namespace Vell
