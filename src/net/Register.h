#pragma once

namespace Halcyra {

/// Registers every class of the server link.
void RegisterNet();

}  // namespace Halcyra
