#pragma once

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// Registers every class of the server link.
void RegisterNet();

/// Gives a new state, once its classes are bound, the constructors of the link's callback types.
void AddNetCallbackConstructors(Qelua::LuaState& state);

}  // namespace Halcyra
