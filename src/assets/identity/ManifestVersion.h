#pragma once

#include <string>

#include "engine/bundles/AssetBundleManifest.h"

namespace Halcyra {

/// A short hexadecimal text that changes with any bundle's hash. Scripts call it on the manifest.
std::string CalculateVersion(const Vell::AssetBundleManifest& manifest);

}  // namespace Halcyra
