#pragma once

#include <string>

#include "pack/PackedBundle.h"

namespace Halcyra::Pack {

/// The bundle that holds the asset "AssetBundleManifest".
std::string ManifestBundle(const PackedBundles& assets);

/// The Lua chunk that gives each script bundle's `hash`, and its scripts as `deps`.
std::string ScriptManifest(const PackedBundles& scripts);

/// The Lua chunk that gives each asset bundle's `hash`, and the bundles that it needs as `deps`.
std::string AssetManifestScript(const PackedBundles& assets);

/// One line for each bundle: its name, a blank and its hash.
std::string DigestList(const PackedBundles& bundles);

}  // namespace Halcyra::Pack
