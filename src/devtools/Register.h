#pragma once

namespace Halcyra {

/// Registers every class of the developer tools: the developer GUI, its windows and the diagnostics.
void RegisterDevtools();

}  // namespace Halcyra
