#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halcyra::Pack {

/// The paths, from the root of the source folder, that a file may refer to: every text of a JSON asset and every
/// include of a shader, read as a reference. Those that name a file are references. Throws for malformed JSON.
std::vector<std::string> PossibleReferences(const std::string& path, std::string_view bytes);

}  // namespace Halcyra::Pack
