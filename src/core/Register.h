#pragma once

namespace Halcyra {

/// Registers every class of the core.
void RegisterCore();

}  // namespace Halcyra
