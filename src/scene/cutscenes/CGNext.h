#pragma once

#include "engine/sequence/SequencePlayer.h"

namespace Halcyra {

/// Starts `next` when `current` reaches its end while still playing (a player that holds at its end).
class CGNext final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CGNext>& type);

  Vell::Ref<Vell::SequencePlayer> current;
  Vell::Ref<Vell::SequencePlayer> next;

 private:
  void OnUpdate() override;
};

}  // namespace Halcyra
