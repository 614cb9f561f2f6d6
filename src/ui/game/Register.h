#pragma once

namespace Halcyra {

/// Registers every class of the game UI module: the game's widgets, sorting order and emoji text.
void RegisterUIGame();

}  // namespace Halcyra
