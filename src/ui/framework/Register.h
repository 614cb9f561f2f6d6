#pragma once

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// Registers every class of the UI framework.
void RegisterUIFramework();
/// Lets scripts make the framework's delegates from functions: `ListView.GetCellDelegate(fn, owner)`.
void AddUIFrameworkCallbackConstructors(Qelua::LuaState& state);

}  // namespace Halcyra
