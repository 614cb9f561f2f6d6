#pragma once

#include "pack/PackedBundle.h"

namespace Halcyra::Pack {

/// Loads the templates, scenes and data assets of the bundles that were rebuilt, and of those that depend on one, just
/// as the client would. Throws with one line for each file that fails.
void CheckAssets(const PackedBundles& assets);

}  // namespace Halcyra::Pack
