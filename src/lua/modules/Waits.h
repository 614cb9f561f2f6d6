#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class Behaviour;
}

namespace Qelua {

class LuaState;

/// Adds the table `Wait`. Each wait of a coroutine is a resumable task of the host, which resumes the coroutine.
void OpenWaits(LuaState& state, const Vell::Ref<Vell::Behaviour>& host);

}  // namespace Qelua
