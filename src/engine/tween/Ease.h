#pragma once

namespace Vell {

/// How a tween's progress follows its time. "In" starts gently, "Out" ends gently, "InOut" does both.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The easing of a tween that is given no other.
inline constexpr Ease defaultEase = Ease::OutQuad;

/// The progress at a share of the time: exactly 0 up to 0 and 1 from 1 on. In between it may overshoot.
float Eased(Ease ease, float time);

}  // namespace Vell
