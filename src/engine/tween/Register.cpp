/*
 * Makes tweening known to the reflection layer by registering the names of the easings and loop
 * kinds, the tween class, and the statics that start and kill tweens. The names are paired with
 * the values by hand, so a new easing or loop kind needs its own entry here.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vell {

void RegisterTween() {
  using enum Ease;
  // clang-format off
  RegisterEnum<Ease>({
      {"Linear", Linear},
      {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
      {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
      {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
      {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
      {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
      {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
      {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
      {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
      {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
      {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
  });
  // clang-format on
  RegisterEnum<LoopKind>({{"Restart", LoopKind::Restart}, {"Yoyo", LoopKind::Yoyo}});
  RegisterType<Tween>();
  // The second call extends `Transform`, not `Tweens`, so this one callback fills in both
  // descriptions.
  RegisterType<Tweens>([](TypeBuilder<Tweens>& type) {
    Tweens::Describe(type);
    DescribeTransformTweens();
  });
}

}  // namespace Vell
