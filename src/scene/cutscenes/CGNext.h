#pragma once

#include "engine/sequence/SequencePlayer.h"

namespace Halcyra {

/// Starts `next` when `current` reaches its end while still playing (a player that holds at its end).
class CGNext final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CGNext>& type);

  Vell::Ref<Vell::SequencePlayer> current;  ///< The player whose end is waited for.
  Vell::Ref<Vell::SequencePlayer> next;     ///< The player started when it ends.

 private:
  void OnUpdate() override;
};

}  // namespace Halcyra
