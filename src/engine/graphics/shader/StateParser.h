#pragma once

#include <string_view>

namespace Vell {

struct PassState;
class Words;

/// Reads the rest of a render-state line into the state. False when the directive is none of those.
bool ParseStateLine(std::string_view directive, Words& words, PassState& state);

}  // namespace Vell
