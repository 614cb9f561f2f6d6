#pragma once

namespace Halcyra {

/// Registers every class of the UI framework.
void RegisterUIFramework();

}  // namespace Halcyra
