#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// A component that scenes may carry. It has no behaviour in the client.
class LuaFileWatcher final : public Vell::Behaviour {};

}  // namespace Halcyra
