#pragma once

namespace Halcyra {

/// Registers the classes of every module.
void RegisterClient();

}  // namespace Halcyra
