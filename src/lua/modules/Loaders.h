#pragma once

#include <memory>

namespace Qelua {

class FileReader;
class LuaState;

/// Makes `require`, `dofile` and `loadfile` take their scripts from the reader, and from nowhere else.
/// `require` of an engine class's name gives its table.
void OpenLoaders(LuaState& state, std::shared_ptr<FileReader> reader);

}  // namespace Qelua
