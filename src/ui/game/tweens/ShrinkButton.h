#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Halcyra {

/// One entry of a `ShrinkButton`: the object whose width changes, the part that slides, and the entry's red point.
struct ShrinkTransList {
  static void Describe(Vell::TypeBuilder<ShrinkTransList>& type);

  /// The entry's object, whose width folds and unfolds.
  const Vell::Ref<Vell::GameObject>& GetGameObj() const { return gameObj; }
  /// The part of the entry that slides as it folds.
  const Vell::Ref<Vell::GameObject>& GetMoveObj() const { return move; }
  /// The entry's own red point; nil for an entry without one.
  const Vell::Ref<Vell::GameObject>& GetRedPointObj() const { return redPoint; }

  Vell::Ref<Vell::GameObject> gameObj;
  Vell::Ref<Vell::GameObject> move;
  Vell::Ref<Vell::GameObject> redPoint;
};

/// A row of buttons that the toggle on its object unfolds (on) and folds (off) with width and slide animations on
/// unscaled time, and a summary red point that shows whether any shown entry has its own red point up.
class ShrinkButton final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ShrinkButton>& type);

  /// Kills the running animations where they stand.
  void ClearTween();
  /// Shows the summary red point exactly when `GetRedPoint()` is true.
  void CheckRedPoint() const;
  /// Whether an entry that is shown has its own red point switched on.
  bool GetRedPoint() const;
  /// Unfolds or folds every complete entry.
  void Shrink(bool unfold);

  void OnStart() override;

 private:
  int normalWidth = 0;      ///< The unfolded width of an entry.
  int spaceing = 0;         ///< The folded width is minus this.
  float changeTime = 0.5f;  ///< Seconds.
  Vell::Ref<Vell::GameObject> redPoint;
  /// The entries in order; one without an object or a sliding part is left alone.
  std::vector<ShrinkTransList> transList;
  std::vector<Vell::TweenHandle> tweenList;
  Vell::Subscription toggleListener;
};

}  // namespace Halcyra
