#pragma once

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// Registers every class of the actors module: actors, their effects and movement, and sound.
void RegisterActors();

/// Gives a new state, once its classes are bound, the constructors of the actors' callback types.
void AddActorsCallbackConstructors(Qelua::LuaState& state);

}  // namespace Halcyra
