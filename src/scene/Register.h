#pragma once

namespace Halcyra {

/// Registers every class of the scene module.
void RegisterScene();

}  // namespace Halcyra
