/*
 * Chains two sequence players: when current is still playing within 0.0001 of its duration, it is
 * stopped and next is played.
 */
#include "scene/cutscenes/CGNext.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void CGNext::OnUpdate() {
  // Once current is stopped this check returns early, so next is not started again on each later
  // frame.
  if (!current || !next || !current->IsPlaying()) return;
  if (std::abs(current->Time() - current->Duration()) > 0.0001F) return;
  current->Stop();
  // Stopping may run callbacks that drop the next player.
  if (!next) return;
  next->Play();
  Log::Info("Play: {}", next->GetGameObject().Name());
}

void CGNext::Describe(TypeBuilder<CGNext>& type) {
  type.Field("current", &CGNext::current).Field("next", &CGNext::next);
}

}  // namespace Halcyra
