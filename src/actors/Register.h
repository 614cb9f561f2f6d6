#pragma once

namespace Halcyra {

/// Registers every class of the actors module: actors, their effects and movement, and sound.
void RegisterActors();

}  // namespace Halcyra
