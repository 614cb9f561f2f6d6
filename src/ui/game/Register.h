#pragma once

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// Registers every class of the game UI module: the game's widgets, sorting order and emoji text.
void RegisterUIGame();
/// Lets scripts make the game widgets' delegates from functions: `ListViewDelegate.CellViewDelegate(fn, owner)`.
void AddUIGameCallbackConstructors(Qelua::LuaState& state);

}  // namespace Halcyra
