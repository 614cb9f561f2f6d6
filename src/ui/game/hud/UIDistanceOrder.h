#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Draws the name plates below it nearest last, so that a nearer plate lies over a farther one. Every frame, after the
/// updates, its children whose `UIFollowTarget` follows a target go to the end, the one whose target lies farthest
/// from that follower's camera first; the other children keep their order before them, and equal distances keep theirs.
class UIDistanceOrder final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIDistanceOrder>& type);

  /// Puts the children in that order now.
  void Sort();

 private:
  void OnLateUpdate() override { Sort(); }
};

}  // namespace Halcyra
