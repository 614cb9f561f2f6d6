#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {
class RectTransform;
}

namespace Halcyra {

/// One element of a `UITweener`'s entrance: it slides in over `distance` units, and may fade in as it does.
class UITweenerItem {
 public:
  /// The side that the element comes in from.
  enum class MoveTypeEnum {
    LeftToRight = 0,  ///< From the left, moving right.
    RightToLeft = 1,  ///< From the right, moving left.
    TopToDown = 2,    ///< From above, moving down.
    DownToTop = 3,    ///< From below, moving up.
  };

  static void Describe(Vell::TypeBuilder<UITweenerItem>& type);

  const Vell::Ref<Vell::UI::RectTransform>& TargetRect() const { return targetRect; }
  MoveTypeEnum MoveType() const { return moveType; }
  uint32_t Distance() const { return distance; }
  Vell::Ease GetEase() const { return ease; }
  bool IsAlpha() const { return isAlpha; }
  Vell::Ease AlphaEase() const { return alphaEase; }
  float MoveTime() const { return moveTime; }

 private:
  Vell::Ref<Vell::UI::RectTransform> targetRect;      ///< The element that slides in.
  MoveTypeEnum moveType = MoveTypeEnum::LeftToRight;  ///< The side that the element comes in from.
  uint32_t distance = 0;                              ///< How far it slides, in units of its parent.
  Vell::Ease ease = Vell::Ease::Linear;               ///< How its slide follows the time.
  bool isAlpha = false;                               ///< Whether it also fades in from transparent.
  Vell::Ease alphaEase = Vell::Ease::Linear;          ///< How its fade follows the time.
  float moveTime = 0;                                 ///< Seconds that the slide and the fade take.
  bool copyEase = false;  ///< Kept from the files that name it; the fade always has its own easing.
};

/// Plays an entrance whenever its object is enabled: late in the next update, each item's element jumps back by its
/// distance and slides to where it stood.
class UITweener final : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<UITweener>& type);

  bool WillPlay() const { return play; }

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  /// A running tween and what puts its element where the tween would leave it.
  struct Running {
    Vell::TweenHandle tween;
    Vell::Action finish;
  };

  void Start(const UITweenerItem& item);
  void Add(Vell::TweenHandle tween, Vell::Action finish);
  /// Stops the running tweens, each with its element at its end.
  void FinishRunning();

  Vell::Ref<Vell::UI::RectTransform> rect;  ///< Its own rectangle; none takes its object's.
  bool play = false;                        ///< Whether the entrance starts at the next late update.
  std::vector<UITweenerItem> itemList;      ///< The elements that slide in, each with its own settings.
  std::vector<Running> tweenerList;
};

}  // namespace Halcyra
