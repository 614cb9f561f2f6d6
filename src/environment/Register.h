#pragma once

namespace Halcyra {

/// Registers every class of the environment module.
void RegisterEnvironment();

}  // namespace Halcyra
