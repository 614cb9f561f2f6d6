#pragma once

#include <string_view>

/// The binding layer's log: the engine log, with the time of day and the frame number before each line.
namespace Qelua::DebugLog {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace Qelua::DebugLog
