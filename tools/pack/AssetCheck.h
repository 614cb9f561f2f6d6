#pragma once

#include <string>

#include "pack/PackedBundle.h"

namespace Halcyra::Pack {

/// Loads every asset of every bundle just as the client would: scenes, templates, data assets, materials, shaders,
/// models, pictures, sounds, fonts and videos, with the references among them, against the game's settings and
/// resources in `sourceFolder`. Throws with one line for each file that fails, naming the file and the place in it.
/// Every class that the game's files may name must be registered.
void CheckAssets(const PackedBundles& assets, const std::string& sourceFolder);

}  // namespace Halcyra::Pack
