#pragma once

namespace Halcyra {

/// Registers every class of the assets module.
void RegisterAssets();

}  // namespace Halcyra
