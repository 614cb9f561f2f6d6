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
  enum class MoveTypeEnum { LeftToRight = 0, RightToLeft = 1, TopToDown = 2, DownToTop = 3 };

  static void Describe(Vell::TypeBuilder<UITweenerItem>& type);

  const Vell::Ref<Vell::UI::RectTransform>& TargetRect() const { return targetRect; }
  MoveTypeEnum MoveType() const { return moveType; }
  uint32_t Distance() const { return distance; }
  Vell::Ease GetEase() const { return ease; }
  bool IsAlpha() const { return isAlpha; }
  Vell::Ease AlphaEase() const { return alphaEase; }
  float MoveTime() const { return moveTime; }

 private:
  Vell::Ref<Vell::UI::RectTransform> targetRect;
  MoveTypeEnum moveType = MoveTypeEnum::LeftToRight;
  uint32_t distance = 0;
  Vell::Ease ease = Vell::Ease::Linear;
  bool isAlpha = false;
  Vell::Ease alphaEase = Vell::Ease::Linear;
  float moveTime = 0;  ///< Seconds.
  bool copyEase = false;
};

/// Plays an entrance whenever its object is enabled: late in the next update, each item's element jumps back by its
/// distance and slides to where it stood.
class UITweener final : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<UITweener>& type);

  /// Whether the entrance starts at the next late update.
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

  Vell::Ref<Vell::UI::RectTransform> rect;
  bool play = false;
  std::vector<UITweenerItem> itemList;
  std::vector<Running> tweenerList;
};

}  // namespace Halcyra
