#pragma once

#include <filesystem>
#include <vector>

#include "lua/reference/LuaReference.h"

namespace Halcyra {

/// Registers every module in turn, as the client does, and tells what each shows scripts: the classes that it
/// registers and the members that it adds to lower modules' classes. Call it before anything registers a class.
std::vector<Qelua::ReferenceModule> ReferenceModules();

/// Writes the scripting reference into the folder: one LuaCATS file per module and one for the binding layer's own
/// tables. The state that it reads is made as the client makes one. Needs an engine.
void WriteScriptReference(const std::filesystem::path& folder);

}  // namespace Halcyra
